# The ad network's application id and placement ids, shared by the start scene and the play scenes
# (settings: change them here and regenerate the scenes with their scripts).
AD_APP_ID="3f6c1a52-8d0e-4b7a-9c21-5e4f7a0b9d13"
AD_BANNER_ID="a1d7e2c4-6b3f-4e58-8a90-1c2d3e4f5a6b"
AD_VIDEO_ID="b2e8f3d5-7c40-4f69-9ba1-2d3e4f5a6b7c"
AD_INTERSTITIAL_ID="c3f904e6-8d51-4a7a-8cb2-3e4f5a6b7c8d"

package com.laneway.game;

import android.os.Build;
import android.os.Bundle;
import android.view.DisplayCutout;
import android.view.View;
import android.view.WindowManager;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's own, drawing into the screen's cut-out areas too, and telling the game
 * how much of each edge a cut-out (a camera notch, a rounded corner) takes, so that the interface
 * keeps its buttons and texts clear of them. SDL 2 has no call for these margins.
 */
public class LanewayActivity extends SDLActivity {
    /** The margins in pixels of the window the game draws in; handed to the game's input (any thread). */
    private static native void nativeSafeArea(int left, int top, int right, int bottom);

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        if (Build.VERSION.SDK_INT < Build.VERSION_CODES.P) return;  // no cut-outs before Android 9
        WindowManager.LayoutParams attributes = getWindow().getAttributes();
        attributes.layoutInDisplayCutoutMode = WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
        getWindow().setAttributes(attributes);
        View content = getWindow().getDecorView();
        content.setOnApplyWindowInsetsListener((view, insets) -> {
            reportCutout(insets.getDisplayCutout());
            return view.onApplyWindowInsets(insets);
        });
        content.requestApplyInsets();
    }

    private static void reportCutout(DisplayCutout cutout) {
        try {
            if (cutout == null) {
                nativeSafeArea(0, 0, 0, 0);
            } else {
                nativeSafeArea(cutout.getSafeInsetLeft(), cutout.getSafeInsetTop(), cutout.getSafeInsetRight(),
                               cutout.getSafeInsetBottom());
            }
        } catch (UnsatisfiedLinkError e) {
            // The game's library did not load; SDL's activity tells the player so itself.
        }
    }
}

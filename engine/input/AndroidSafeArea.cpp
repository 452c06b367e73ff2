// The native end of LanewayActivity.nativeSafeArea (android/app/src/main/java/com/laneway/game/):
// the activity's display cut-out insets, in pixels of the window SDL draws in.
#ifdef __ANDROID__
#include <jni.h>

#include "engine/input/PlatformSafeArea.h"

extern "C" JNIEXPORT void JNICALL Java_com_laneway_game_LanewayActivity_nativeSafeArea(JNIEnv*, jclass, jint left, jint top,
                                                                                     jint right, jint bottom) {
    engine::reportSafeArea({static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                            static_cast<float>(bottom)});
}
#endif

// What libplimbury.so exports to Java.
#include "app/Start_Up.h"
#include "bridge/Veltrix.h"
#include "platform/jni/jni_java.h"

namespace {

using plimbury::VeltrixRewardListener;

// Calls the given method on the listener, on the thread that Java called from. News that comes
// while no listener is set is dropped.
void tellListener(void (VeltrixRewardListener::*news)())
{
    if (VeltrixRewardListener* listener = plimbury::veltrixRewardListener)
        (listener->*news)();
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    void* environment = nullptr;
    // JNI_ERR makes the virtual machine refuse to load the library.
    if (machine->GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    // Set before plimbury_app_init, so that Java can already be reached from there.
    engine::services().java = std::make_shared<host::JniJava>(machine);
    plimbury_app_init(environment);
    return JNI_VERSION_1_6;
}

// Java finds this function by its name, made of package, class and method. Renaming any of them
// there needs the same change here.
JNIEXPORT void JNICALL Java_com_sdk_veltrix_VeltrixRewardedAdmob_VeltrixOnRewardADLoaded(JNIEnv*, jobject)
{
    tellListener(&VeltrixRewardListener::OnRewardADLoaded);
}

JNIEXPORT void JNICALL Java_com_sdk_veltrix_VeltrixRewardedAdmob_VeltrixOnRewardAdFailedToLoad(JNIEnv*, jobject)
{
    tellListener(&VeltrixRewardListener::OnRewardAdFailedToLoad);
}

JNIEXPORT void JNICALL Java_com_sdk_veltrix_VeltrixRewardedAdmob_VeltrixOnUserEarnedReward(JNIEnv*, jobject)
{
    tellListener(&VeltrixRewardListener::OnUserEarnedReward);
}

} // extern "C"

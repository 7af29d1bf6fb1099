/*
 * Turns a JavaCall into a static Java call and the result into a JavaValue. call finds the
 * thread's environment and opens a local frame; invoke looks the method up, converts the arguments
 * and chooses the JNI function by the signature's return type. invoke may return with an exception
 * pending, and call then clears it and gives nullopt whatever invoke answered.
 */
#include "platform/jni/jni_java.h"

namespace host {

using engine::JavaCall;
using engine::JavaValue;

namespace {

// JNI's own string functions speak a modified UTF-8, so text crosses as bytes and Java converts it.
class Strings {
public:
    explicit Strings(JNIEnv& env) : env(env), type(env.FindClass("java/lang/String")), utf8(env.NewStringUTF("UTF-8"))
    {
    }

    // Runs new String(bytes, "UTF-8"). The length is in bytes, not characters: "é" takes 2.
    jobject toJava(const std::string& text) const
    {
        const auto length = static_cast<jsize>(text.size());
        jbyteArray bytes = env.NewByteArray(length);
        env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        return env.NewObject(type, env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes, utf8);
    }

    std::string fromJava(jobject string) const
    {
        jmethodID getBytes = env.GetMethodID(type, "getBytes", "(Ljava/lang/String;)[B");
        auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(string, getBytes, utf8));
        // With an exception pending, bytes is not valid and most JNI functions must not be called.
        // call discards this empty text.
        if (env.ExceptionCheck())
            return {};
        std::string text(env.GetArrayLength(bytes), '\0');
        env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

private:
    JNIEnv& env;
    jclass type;
    jstring utf8;
};

std::optional<JavaValue> invoke(JNIEnv& env, const JavaCall& call)
{
    const Strings strings(env);
    jclass type = env.FindClass(call.classPath.c_str());
    jmethodID method = type ? env.GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    // A failed lookup also leaves an exception pending, which call clears.
    if (!method)
        return std::nullopt;

    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        if (const int* number = std::get_if<int>(&argument))
            arguments.push_back({.i = *number});
        else
            arguments.push_back({.l = strings.toJava(std::get<std::string>(argument))});
    }

    // The return type is the last character for V and Z. Any other signature is taken to return a
    // String.
    if (call.signature.ends_with("V")) {
        env.CallStaticVoidMethodA(type, method, arguments.data());
        return JavaValue();
    }
    if (call.signature.ends_with("Z"))
        return env.CallStaticBooleanMethodA(type, method, arguments.data()) == JNI_TRUE;
    // A null from Java becomes an empty string, so nullopt is left to mean that the call failed.
    jobject answer = env.CallStaticObjectMethodA(type, method, arguments.data());
    return env.ExceptionCheck() || !answer ? std::string() : strings.fromJava(answer);
}

} // namespace

std::optional<JavaValue> JniJava::call(const JavaCall& call)
{
    JNIEnv* env = nullptr;
    // Fails on a thread that is not attached to the virtual machine.
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return std::nullopt;

    std::optional<JavaValue> answer;
    const bool hasFrame = env->PushLocalFrame(16) == JNI_OK;
    if (hasFrame)
        answer = invoke(*env, call);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        answer.reset();
    }
    // Frees the local references that invoke made; the answer already holds its own copy of the
    // text.
    if (hasFrame)
        env->PopLocalFrame(nullptr);
    return answer;
}

} // namespace host

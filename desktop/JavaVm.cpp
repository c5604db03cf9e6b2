#include "JavaVm.h"

#include "OutsideLauncher.h"
#include "Overlay.h"

#include "bridge/JavaString.h"
#include "bridge/NativeCodeLauncherJNI.h"

#include "engine/Clock.h"
#include "engine/Jni.h"
#include "engine/Log.h"

#include <jni.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <system_error>
#include <thread>
#include <vector>

#ifndef HAMCAM_JAVA_CLASSPATH
#define HAMCAM_JAVA_CLASSPATH ""
#endif
#ifndef HAMCAM_BUILD_LIBJVM
#define HAMCAM_BUILD_LIBJVM ""
#endif

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with a macro and Clang through __has_feature. The second test is
// nested because a preprocessor without __has_feature could not parse it in the same condition.
#define HAMCAM_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HAMCAM_UNDER_ASAN 1
#endif
#endif

namespace desktop {

namespace {

// Stays set after stop(), because a process cannot make a second VM. Null tells start() that the
// class path must still be checked and the VM made.
JavaVM* madeVm = nullptr; // the process's one VM, once made
// True from a successful start() until stop(), so a repeated stop() does nothing.
bool handedOver = false;
// Borrowed: the functions below test for null but cannot tell whether the overlay still exists, so
// it has to be reset before the overlay is destroyed.
Overlay* overlayShown = nullptr; // where the activity's cards go

// Gives Java the engine's clock. The overlay compares the end time sent to nativeShowMovie with
// this same clock, so both sides must count from it.
jdouble JNICALL nativeNow(JNIEnv*, jclass) {
    return engine::clock::nowPrecise();
}

// The activity's requests for what a phone would show. The cards come from the game's own calls,
// on the main thread; pages and notifications may come from the activity's timer thread.
void JNICALL nativeShowMovie(JNIEnv*, jclass, jdouble endsAt) {
    if (overlayShown != nullptr) {
        overlayShown->showMovie(endsAt);
    }
}

void JNICALL nativeShowAdvert(JNIEnv*, jclass) {
    if (overlayShown != nullptr) {
        overlayShown->showAdvert();
    }
}

void JNICALL nativeShowApps(JNIEnv*, jclass) {
    if (overlayShown != nullptr) {
        overlayShown->showApps();
    }
}

void JNICALL nativeHideApps(JNIEnv*, jclass) {
    if (overlayShown != nullptr) {
        overlayShown->hideApps();
    }
}

// The result says whether the command was started, not whether a page appeared.
jboolean JNICALL nativeOpenPage(JNIEnv* env, jclass, jstring address) {
    return OutsideLauncher::openPage(bridge::fromJavaString(env, address)) ? JNI_TRUE : JNI_FALSE;
}

jboolean JNICALL nativeNotify(JNIEnv* env, jclass, jstring title, jstring text) {
    return OutsideLauncher::notify(bridge::fromJavaString(env, title),
                                   bridge::fromJavaString(env, text))
               ? JNI_TRUE
               : JNI_FALSE;
}

// The JNI struct has plain char* fields, hence the casts; the strings passed here are literals and
// are not written to.
JNINativeMethod native(const char* name, const char* signature, void* function) {
    return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature), function};
}

// Returns true when the last call threw, and only then writes error. The exception has to be
// cleared because most JNI calls are illegal while one is pending.
bool clearPending(JNIEnv* env, std::string& error, const std::string& what) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    error = what;
    return true;
}

// Every entry of a ':'-separated class path must be there; the VM itself would skip a missing
// one silently and only fail later, on the first call.
bool findClassPath(const std::string& classPath, std::string& error) {
    if (classPath.empty()) {
        error = "no class path for the activity was built in";
        return false;
    }
    std::size_t start = 0;
    // The <= lets a trailing ':' count as an empty entry: for "a.jar:" the second round starts at
    // 6, the size, finds "" and refuses it. For "a.jar" start becomes 6, past the size of 5, and
    // the loop ends.
    while (start <= classPath.size()) {
        std::size_t end = classPath.find(':', start);
        if (end == std::string::npos) {
            end = classPath.size();
        }
        const std::string entry = classPath.substr(start, end - start);
        std::error_code ec;
        // With the error_code form a path that cannot be examined counts as missing instead of
        // throwing.
        if (entry.empty() || !std::filesystem::exists(entry, ec)) {
            error = "the activity's class path entry \"" + entry + "\" does not exist";
            return false;
        }
        start = end + 1;
    }
    return true;
}

using CreateJavaVm = jint(JNICALL*)(JavaVM**, void**, void*);

// The VM's library is opened at run time rather than linked, so that the executable needs no
// search path into a JDK's private folder and starts (without the VM) where no Java is installed.
// Tried in order: $JAVA_HOME's, the build machine's, the system's default Java, then any
// installed one.
CreateJavaVm loadLibjvm(std::string& error) {
    static CreateJavaVm found = nullptr;
    if (found != nullptr) {
        return found;
    }
    namespace fs = std::filesystem;
    std::vector<std::string> candidates;
    if (const char* home = std::getenv("JAVA_HOME"); home != nullptr && *home != '\0') {
        candidates.push_back(std::string(home) + "/lib/server/libjvm.so");
    }
    if (*HAMCAM_BUILD_LIBJVM != '\0') {
        candidates.emplace_back(HAMCAM_BUILD_LIBJVM);
    }
    candidates.emplace_back("/usr/lib/jvm/default-java/lib/server/libjvm.so");
    std::error_code ec;
    std::vector<std::string> others;
    for (fs::directory_iterator it("/usr/lib/jvm", ec), end; !ec && it != end; it.increment(ec)) {
        others.push_back((it->path() / "lib/server/libjvm.so").string());
    }
    std::sort(others.rbegin(), others.rend()); // the newest version first
    candidates.insert(candidates.end(), others.begin(), others.end());
    for (const std::string& path : candidates) {
        if (!fs::exists(path, ec)) {
            continue;
        }
        void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (library == nullptr) {
            continue;
        }
        if (void* symbol = ::dlsym(library, "JNI_CreateJavaVM")) {
            found = reinterpret_cast<CreateJavaVm>(symbol);
            return found;
        }
    }
    error = "no Java runtime found (libjvm.so in $JAVA_HOME or /usr/lib/jvm)";
    return nullptr;
}

bool makeVm(const std::string& classPath, std::string& error) {
    CreateJavaVm createJavaVm = loadLibjvm(error);
    if (createJavaVm == nullptr) {
        return false;
    }
    std::string classPathOption = "-Djava.class.path=" + classPath;
    std::vector<std::string> texts = {
        classPathOption,
        // The VM leaves SIGINT, SIGTERM and SIGHUP to the runner.
        "-Xrs",
        "-Djava.awt.headless=true",
        // The VM's own checker on every JNI call: the stand-in is here to catch bridge faults
        // before a phone does. Its lines start "WARNING in native method".
        "-Xcheck:jni",
        // A small heap and no compiler: the activity only records calls, so the interpreter is
        // fast enough and no compiler threads or code cache take memory.
        "-Xmx64m",
        "-XX:+UseSerialGC",
        "-Xint",
        // Without the shared class archive the VM maps only the few classes it loads (about 6 MB
        // less resident memory, some 10 ms more to start).
        "-Xshare:off",
    };
    std::vector<JavaVMOption> options(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = texts[i].data();
        options[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    void* env = nullptr;
    const jint made = createJavaVm(&vm, &env, &args);
    if (made != JNI_OK) {
        error = "JNI_CreateJavaVM failed with code " + std::to_string(made);
        return false;
    }
    madeVm = vm;
    return true;
}

// Resets the activity for a new run and opens its bridge log; registers the clock it reads.
bool prepareActivity(JNIEnv* env, const std::string& bridgeLog, std::string& error) {
    const std::string& classPath = bridge::activityClassPath();
    jclass activity = env->FindClass(classPath.c_str());
    if (activity == nullptr) {
        // A failed FindClass leaves an exception pending, which would spoil the next JNI call.
        env->ExceptionClear();
        error = "the activity class " + classPath + " is not on the class path";
        return false;
    }
    // From here on failures are carried in ok instead of returning at once, so that the local
    // reference to the class is released at the end.
    bool ok = true;
    // Each signature must agree with both the C++ function and the Java declaration: "(D)V" takes
    // a double and returns nothing, as nativeShowMovie does. One entry without a matching native
    // method in the class makes the registration fail.
    const JNINativeMethod natives[] = {
        native("nativeNow", "()D", reinterpret_cast<void*>(&nativeNow)),
        native("nativeShowMovie", "(D)V", reinterpret_cast<void*>(&nativeShowMovie)),
        native("nativeShowAdvert", "()V", reinterpret_cast<void*>(&nativeShowAdvert)),
        native("nativeShowApps", "()V", reinterpret_cast<void*>(&nativeShowApps)),
        native("nativeHideApps", "()V", reinterpret_cast<void*>(&nativeHideApps)),
        native("nativeOpenPage", "(Ljava/lang/String;)Z", reinterpret_cast<void*>(&nativeOpenPage)),
        native("nativeNotify", "(Ljava/lang/String;Ljava/lang/String;)Z",
               reinterpret_cast<void*>(&nativeNotify)),
    };
    if (env->RegisterNatives(activity, natives, static_cast<jint>(std::size(natives))) != JNI_OK) {
        env->ExceptionClear();
        error = "cannot register the runner's methods of " + classPath;
        ok = false;
    }
    // Looked up and called after the registration, so desktopStart can already use the native
    // methods.
    jmethodID desktopStart =
        ok ? env->GetStaticMethodID(activity, "desktopStart", "(Ljava/lang/String;)V") : nullptr;
    if (ok && desktopStart == nullptr) {
        env->ExceptionClear();
        error = classPath + " has no desktopStart(String)";
        ok = false;
    }
    if (ok) {
        jstring path = bridge::newJavaString(env, bridgeLog.c_str());
        jvalue arg{};
        arg.l = path;
        env->CallStaticVoidMethodA(activity, desktopStart, &arg);
        if (clearPending(env, error, "desktopStart(" + bridgeLog + ") threw")) {
            ok = false;
        }
        // Native code that does not return to Java keeps its local references until the thread
        // detaches, so they are deleted by hand.
        if (path != nullptr) {
            env->DeleteLocalRef(path);
        }
    }
    env->DeleteLocalRef(activity);
    return ok;
}

// Calls a static method without arguments as a best effort: a missing class, a missing method or
// an exception is cleared and not reported to the caller.
void callStatic(JNIEnv* env, const char* method) {
    // A call left pending by whoever used the VM last would make every call here illegal.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    jclass activity = env->FindClass(bridge::activityClassPath().c_str());
    if (activity == nullptr) {
        env->ExceptionClear();
        return;
    }
    jmethodID id = env->GetStaticMethodID(activity, method, "()V");
    if (id != nullptr) {
        env->CallStaticVoidMethod(activity, id);
    }
    // Covers both cases: the lookup failed and left its exception, or the method itself threw.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(activity);
}

// A JNIEnv is valid on one thread only, so it is fetched anew for each use. Attaching a thread
// that is already attached just returns its env.
JNIEnv* currentEnv() {
    void* env = nullptr;
    if (madeVm == nullptr || madeVm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

} // namespace

std::string JavaVm::unavailableReason() {
#ifdef HAMCAM_UNDER_ASAN
    // ASAN_OPTIONS is "name=value" pairs split by ':' (or spaces); the last mention wins.
    std::map<std::string, std::string> given;
    const char* set = std::getenv("ASAN_OPTIONS");
    std::string options = set != nullptr ? set : "";
    std::replace(options.begin(), options.end(), ' ', ':');
    std::size_t start = 0;
    while (start < options.size()) {
        std::size_t end = options.find(':', start);
        if (end == std::string::npos) {
            end = options.size();
        }
        const std::string pair = options.substr(start, end - start);
        // Pieces without '=' are passed over, among them the empty ones that doubled separators
        // leave.
        if (const std::size_t eq = pair.find('='); eq != std::string::npos) {
            given[pair.substr(0, eq)] = pair.substr(eq + 1);
        }
        start = end + 1;
    }
    const std::pair<const char*, const char*> needed[] = {
        {"handle_segv", "0"}, {"allow_user_segv_handler", "1"}, {"detect_leaks", "0"}};
    for (const auto& [name, value] : needed) {
        // A name that was not given reads as an empty string and so fails: each of the three must
        // be spelled out. With "detect_leaks=1:handle_segv=0 detect_leaks=0" the first and third
        // match, but allow_user_segv_handler is absent and the VM is refused.
        if (given[name] != value) {
            return std::string("no Java VM under AddressSanitizer without ASAN_OPTIONS=") +
                   kAsanOptions;
        }
    }
#endif
    return "";
}

bool JavaVm::findRuntime(std::string& error) {
    return loadLibjvm(error) != nullptr;
}

bool JavaVm::available() {
    return unavailableReason().empty();
}

std::string JavaVm::defaultClassPath() {
    return HAMCAM_JAVA_CLASSPATH;
}

void JavaVm::setOverlay(Overlay* overlay) {
    overlayShown = overlay;
}

namespace {

// Makes the VM (once) and readies the activity on the calling thread, without handing it over.
bool prepare(const std::string& classPath, const std::string& bridgeLog, std::string& error) {
    if (madeVm == nullptr) {
        if (!findClassPath(classPath, error)) {
            return false;
        }
        if (!makeVm(classPath, error)) {
            return false;
        }
    }
    JNIEnv* env = currentEnv();
    if (env == nullptr) {
        error = "cannot attach this thread to the Java VM";
        return false;
    }
    return prepareActivity(env, bridgeLog, error);
}

// The start on a thread of its own: begun by the first poll after the window's first frame,
// handed over on the main thread once done.
struct LaterStart {
    std::string classPath;
    std::string bridgeLog;
    std::thread thread;
    std::atomic<bool> done{false};
    bool ok = false;
    std::string error;

    void begin() {
        thread = std::thread([this] {
            ok = prepare(classPath, bridgeLog, error);
            if (madeVm != nullptr) {
                // The VM outlives this thread; the main thread attaches itself for its calls.
                madeVm->DetachCurrentThread();
            }
            done.store(true);
        });
    }
    void finish() {
        if (!thread.joinable()) {
            begin(); // waited for before the first poll
        }
        thread.join();
        // The main thread makes the bridge calls: attached once, as the thread that made the VM
        // is, and not again on each call.
        if (ok && currentEnv() == nullptr) {
            ok = false;
            error = "cannot attach this thread to the Java VM";
        }
        if (ok) {
            engine::jni::setJavaVM(madeVm);
            handedOver = true;
        } else {
            engine::log("hamcam: the Java side did not start: %s", error.c_str());
        }
    }
};

LaterStart* laterStart = nullptr;

} // namespace

bool JavaVm::start(const std::string& classPath, const std::string& bridgeLog, std::string& error) {
    if (!available()) {
        error = unavailableReason();
        return false;
    }
    if (!prepare(classPath, bridgeLog, error)) {
        return false;
    }
    engine::jni::setJavaVM(madeVm);
    handedOver = true;
    return true;
}

void JavaVm::startAfterFirstFrame(const std::string& classPath, const std::string& bridgeLog) {
    engine::jni::waitForJavaVM(); // an earlier start ends first
    delete laterStart;
    laterStart = new LaterStart;
    laterStart->classPath = classPath;
    laterStart->bridgeLog = bridgeLog;
    engine::jni::expectJavaVM(
        [] {
            if (!laterStart->thread.joinable()) {
                laterStart->begin();
                return false;
            }
            return laterStart->done.load();
        },
        [] { laterStart->finish(); });
}

void JavaVm::stop() {
    // A start still on its way ends, and what was kept for it is sent, before the activity stops.
    engine::jni::waitForJavaVM();
    delete laterStart;
    laterStart = nullptr;
    if (!handedOver) {
        return;
    }
    engine::jni::setJavaVM(nullptr);
    handedOver = false;
    if (JNIEnv* env = currentEnv()) {
        callStatic(env, "desktopStop");
    }
}

bool JavaVm::started() {
    return handedOver;
}

} // namespace desktop

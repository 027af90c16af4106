// A host that loads a plug-in linking the component, uses it and unloads it, twice, then goes
// on: the component must leave nothing behind that points into it (the platform library's
// resource registry, threads), and a second load must work as the first.
//
//   vq_plugin_host PLUGIN FILE.vilk validate|choose
#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/ResourceModule.h"

namespace {

using Entry = int (*)(const char*);

/// Threads of the process that the process itself started (named as the program): the main
/// thread and any the component left behind. Threads of the toolkit carry names of their own.
int OwnThreads() {
    std::ifstream self("/proc/self/comm");
    std::string program;
    std::getline(self, program);
    int count = 0;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return -1;
    while (dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
        std::string name;
        std::getline(comm, name);
        if (name == program) ++count;
    }
    closedir(tasks);
    return count;
}

bool ComponentLoaded() {
    void* handle = dlopen("libVqVilkSelection.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

/// Loads the plug-in, calls `entry` with `file`, unloads it. The entry's result, -1 on failure.
int RunOnce(const char* plugin, const char* entry, const char* file) {
    void* handle = dlopen(plugin, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "cannot load %s: %s\n", plugin, dlerror());
        return -1;
    }
    auto call = reinterpret_cast<Entry>(dlsym(handle, entry));
    const int result = call ? call(file) : -1;
    if (dlclose(handle) != 0) {
        std::fprintf(stderr, "cannot unload: %s\n", dlerror());
        return -1;
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: vq_plugin_host PLUGIN FILE.vilk validate|choose\n");
        return 2;
    }
    const bool choose = std::strcmp(argv[3], "choose") == 0;
    const char* entry = choose ? "VqPluginChoose" : "VqPluginValidate";
    for (int round = 1; round <= 2; ++round) {
        const int result = RunOnce(argv[1], entry, argv[2]);
        std::printf("round %d: %s\n", round, result == 1 ? "valid" : "not valid");
        if (result != 1) return 1;
        // The component's texts are gone from the platform's registry with the component (or
        // still there while it stays loaded); never a text of an unloaded library.
        HINSTANCE texts = AfxFindResourceModule("VqVilkSelection", "en");
        const char* ok = AfxLoadResourceString(texts, 6690);
        std::printf("component loaded: %s, its texts: %s\n", ComponentLoaded() ? "yes" : "no",
                    ok ? ok : "none");
    }
    std::printf("own threads: %d\n", OwnThreads());
    return 0;
}

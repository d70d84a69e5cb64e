// tav-websandbox: stands in the page sandbox's place (bubblewrap, /usr/bin/bwrap) for the
// app's main thread when the app runs as root (see KeepRootsPowersFromPages in
// engine/web/OffscreenWebView.cpp). It starts bubblewrap with the arguments it was given,
// asked first to drop every capability: run as root, bubblewrap would otherwise leave them
// all to the page process it starts. Bubblewrap's own program is reached in mounts of this
// process's own, where the stand-in is taken away again.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kBubblewrap = "/usr/bin/bwrap";

// Said as bubblewrap says its errors: the view's trial names the line that starts so.
int Fail(const char* what) {
    std::fprintf(stderr, "bwrap: %s: %s\n", what, std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_SLAVE, nullptr) != 0 ||
        umount2(kBubblewrap, MNT_DETACH) != 0)
        return Fail("the sandbox's own program cannot be reached");
    struct stat self {};
    struct stat real {};
    if (stat("/proc/self/exe", &self) != 0 || stat(kBubblewrap, &real) != 0) return Fail("the sandbox's program");
    if (self.st_dev == real.st_dev && self.st_ino == real.st_ino) {
        errno = ELOOP; // still this program
        return Fail("the sandbox's own program cannot be reached");
    }
    std::vector<char*> args{const_cast<char*>(kBubblewrap), const_cast<char*>("--cap-drop"), const_cast<char*>("ALL")};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execv(kBubblewrap, args.data());
    return Fail("the sandbox's program did not start");
}

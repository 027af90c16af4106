// The status of many paths at once: on a file server every status is a round trip, and asking
// several at a time lets their round trips overlap.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

/// What stat (following links) said of one path.
struct VqPathStatus {
    bool ok = false;
    struct stat status = {};
};

/// The status of each of `paths`, in their order. The first few are asked one after another and
/// timed; where they answered as fast as a local disk with its status cached (under 50 us each) the
/// rest follow in the same way, else they are asked `inFlight` at a time on threads of their own.
/// With `always` the threads are used from the start (for tests); `inFlight` 1 never uses them.
std::vector<VqPathStatus> VqStatPaths(const std::vector<std::string>& paths, int inFlight = 16,
                                      bool always = false);

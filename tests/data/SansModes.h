#pragma once
// A file system that keeps no mode (a FAT key), played in this test
// program: this program's own fchmod fails there as such a mount makes it
// fail, with EPERM.

namespace test {

// While the object lives.
class SansModes {
public:
    SansModes();
    ~SansModes();
    SansModes(const SansModes&) = delete;
    SansModes& operator=(const SansModes&) = delete;
};

}  // namespace test

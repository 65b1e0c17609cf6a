#pragma once
// A file system with neither rename-without-replace nor hard links (some
// network and FUSE mounts), played in this test program: this program's
// own renameat2 and linkat fail there as such a mount makes them fail. And
// a copy of the program killed at the very moment it renames a file.

namespace test {

// While the object lives.
class SansRenommageExclusifNiLien {
public:
    SansRenommageExclusifNiLien();
    ~SansRenommageExclusifNiLien();
    SansRenommageExclusifNiLien(const SansRenommageExclusifNiLien&) = delete;
    SansRenommageExclusifNiLien& operator=(const SansRenommageExclusifNiLien&) = delete;
};

// While the object lives, this process kills itself (SIGKILL) when it is
// about to rename a file in place (renameat): what a crash at that moment
// leaves. For a forked child only.
class MeurtAuRenommage {
public:
    MeurtAuRenommage();
    ~MeurtAuRenommage();
    MeurtAuRenommage(const MeurtAuRenommage&) = delete;
    MeurtAuRenommage& operator=(const MeurtAuRenommage&) = delete;
};

}  // namespace test

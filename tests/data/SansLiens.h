#pragma once
// A file system with neither rename-without-replace nor hard links (some
// network and FUSE mounts), played in this test program: this program's
// own renameat2 and linkat fail there as such a mount makes them fail.

namespace test {

// While the object lives.
class SansRenommageExclusifNiLien {
public:
    SansRenommageExclusifNiLien();
    ~SansRenommageExclusifNiLien();
    SansRenommageExclusifNiLien(const SansRenommageExclusifNiLien&) = delete;
    SansRenommageExclusifNiLien& operator=(const SansRenommageExclusifNiLien&) = delete;
};

}  // namespace test

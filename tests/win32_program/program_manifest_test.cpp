// The program file carries one application manifest where Windows reads it at start, and it
// declares what the program was made for.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <string_view>

namespace {

// Stays null when no argument is given, which the fixture reports as a usage error.
const char* program_file = nullptr;

// RT_MANIFEST and CREATEPROCESS_MANIFEST_RESOURCE_ID, for the wide-character calls.
const LPCWSTR MANIFEST_TYPE = MAKEINTRESOURCEW(24);
const LPCWSTR MANIFEST_READ_AT_START = MAKEINTRESOURCEW(1);

// Returning TRUE keeps the enumeration going; stopping at the first name would hide a second
// manifest. The last argument carries the address of the caller's counter.
BOOL CALLBACK count_name(HMODULE, LPCWSTR, LPWSTR, LONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

class ProgramManifest : public testing::Test {
  protected:
    // A failed ASSERT here skips the test body, so the tests use the module handle without
    // checking it.
    void SetUp() override {
        ASSERT_NE(program_file, nullptr) << "usage: program_manifest_test PROGRAM.exe";
        // Loaded as data only: none of the program's code runs and its imports are not resolved.
        program_ = LoadLibraryExA(program_file, nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(program_, nullptr) << program_file << ": error " << GetLastError();
    }
    void TearDown() override {
        // Runs after a failed set-up too, when there may be no module to free.
        if (program_ != nullptr)
            FreeLibrary(program_);
    }
    HMODULE program_ = nullptr;
};

TEST_F(ProgramManifest, IsTheOneWindowsReadsAtStart) {
    int manifests = 0;
    EnumResourceNamesW(program_, MANIFEST_TYPE, count_name, reinterpret_cast<LONG_PTR>(&manifests));
    EXPECT_EQ(manifests, 1);
    EXPECT_NE(FindResourceW(program_, MANIFEST_READ_AT_START, MANIFEST_TYPE), nullptr);
}

TEST_F(ProgramManifest, DeclaresDpiAwarenessSystemsAndLevel) {
    HRSRC found = FindResourceW(program_, MANIFEST_READ_AT_START, MANIFEST_TYPE);
    ASSERT_NE(found, nullptr);
    // The resource is not null-terminated, so its length has to come from SizeofResource.
    const std::string manifest(
        static_cast<const char*>(LockResource(LoadResource(program_, found))),
        SizeofResource(program_, found));
    // Each piece is searched for as exact text, so different spacing or attribute order counts as
    // missing. EXPECT lets one run report every missing piece.
    for (std::string_view expected : {
             // Per-monitor v2 from Windows 10 1703 on, per-monitor before it.
             std::string_view(">PerMonitorV2, PerMonitor</dpiAwareness>"),
             std::string_view(">true/pm</dpiAware>"),
             // Windows 10 and 11.
             std::string_view("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"),
             std::string_view("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"),
         })
        EXPECT_NE(manifest.find(expected), std::string::npos) << "missing " << expected;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Looked at after InitGoogleTest has removed its own flags, so the first argument left is the
    // program path.
    if (argc > 1)
        program_file = argv[1];
    return RUN_ALL_TESTS();
}

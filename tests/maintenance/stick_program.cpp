// A program brought on a stick in place of the display's, for the update's trial run.
// What it does is appended to its own file (stickProgram() in stick_program.h): the bytes
// it prints on its standard output, then two native 32-bit numbers, the count of those
// bytes and the seconds it waits before printing them. While it waits, its error output
// names its process, "waiting: <pid>".
#include <cstdint>
#include <cstdio>
#include <vector>

#include <unistd.h>

int main()
{
    std::FILE *self = std::fopen("/proc/self/exe", "rb");
    std::uint32_t trailer[2]; // bytes printed, seconds waited
    if (!self || std::fseek(self, -long(sizeof trailer), SEEK_END) != 0
        || std::fread(trailer, sizeof trailer, 1, self) != 1)
        return 2;
    std::vector<char> text(trailer[0]);
    if (std::fseek(self, -long(sizeof trailer + text.size()), SEEK_END) != 0
        || std::fread(text.data(), 1, text.size(), self) != text.size())
        return 2;
    if (trailer[1] > 0) {
        std::fprintf(stderr, "waiting: %d\n", int(getpid()));
        std::fflush(stderr);
        sleep(trailer[1]);
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

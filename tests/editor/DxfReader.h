// Reads a DXF drawing back with an independent reader, the system's Python 3
// with ezdxf, started without a shell.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct DxfLine {
    double x1, y1, x2, y2;
};

// The defaults describe a failed read: -1 can't be mistaken for a count or a unit.
struct DxfReadBack {
    bool read = false;
    int units = -1;      // $INSUNITS
    int otherEntities = 0;
    int auditErrors = -1;
    std::vector<DxfLine> lines;
};

// Python runs in a forked child and passes its findings back through the report file. A failure is
// recorded without ending the test, so callers must assert on `read` before using the rest.
inline DxfReadBack ReadDxfWithEzdxf(const std::string& dxfPath, const std::string& reportPath)
{
    // The first report line holds units, other entities and audit errors; each further line is one
    // LINE. %r writes floats so that they read back exactly.
    static const char* const Script = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
with open(sys.argv[2], 'w') as out:
    out.write('%d %d %d\n' % (doc.header.get('$INSUNITS', 0),
                              sum(1 for e in msp if e.dxftype() != 'LINE'),
                              len(auditor.errors)))
    for e in msp.query('LINE'):
        s, t = e.dxf.start, e.dxf.end
        out.write('%r %r %r %r\n' % (s.x, s.y, t.x, t.y))
)";
    DxfReadBack result;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // execv returns only when it fails; _exit then ends the child without running the test
        // program's exit handlers.
        const char* argv[] = {"/usr/bin/python3", "-c", Script, dxfPath.c_str(), reportPath.c_str(),
                              nullptr};
        ::execv(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "/usr/bin/python3 with ezdxf could not read " << dxfPath;
        return result;
    }
    std::ifstream report(reportPath);
    report >> result.units >> result.otherEntities >> result.auditErrors;
    DxfLine line;
    while (report >> line.x1 >> line.y1 >> line.x2 >> line.y2)
        result.lines.push_back(line);
    result.read = true;
    return result;
}

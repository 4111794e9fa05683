// Runs the built solver on chains where a very short, wide pipe meets a
// long, narrow one, numbered in each way the nodes can be: the wide pipe's
// conductance is 1e12 to 1e15 times the narrow one's, and every node
// reaches the tank, so each chain is computed, to the printed head, with no
// warning. The heads are worked out apart from the solver: the narrow pipe
// carries the whole withdrawal, laminar by Hagen-Poiseuille
// (dh = 128 nu L Q / (pi g D^4)), turbulent by Colebrook-White; the wide
// pipe's loss stays below 1e-10 m.
#include <gtest/gtest.h>

#include <string>

#include "solver_test_support.h"
#include "text_output.h"

namespace tovikal {
namespace {

struct Pipe {
    int start;
    int end;
    double length;    // m
    double diameter;  // mm
};

struct Chain {
    const char* name;
    int tank;        // node at 100 mNN
    int drawing;     // node where the withdrawal is drawn
    double drawn;    // l/s
    Pipe narrow;     // ks 0.01 mm, as the wide one
    Pipe wide;
    const char* rows;  // the node table as printed, nodes 0 to 2
};

std::string ChainNetwork(const Chain& c) {
    std::string text = "1\t2\t3\t0\t1\r\n";
    for (const Pipe& p : {c.narrow, c.wide})
        text += Format("1\t%d\t%d\t%g\t%g\t0.01\r\n", p.start, p.end, p.length, p.diameter);
    for (int node = 0; node < 3; ++node) {
        const std::string head = node == c.tank ? "100" : "---";
        const std::string drawn = node == c.drawing ? Format("%g", c.drawn) : "---";
        text += Format("%d\t", node) + head + "\t---\t" + drawn + "\t---\r\n";
    }
    return text;
}

class UnequalPipes : public test::ProgramFolderTest {};

TEST_F(UnequalPipes, ChainsAreComputedToThePrintedHead) {
    // 2000 m DN 15 carrying 0.05 l/s (turbulent) loses 23.461 m; 2000 m
    // DN 25 carrying 0.02 l/s (laminar) loses 0.557 m. The wide pipe is a
    // 0.1 m stub of DN 1000 or DN 2000, at a dead end or feeding the chain.
    const Chain chains[] = {
        {"stub at the dead end", 0, 1, 0.05, {0, 1, 2000, 15}, {1, 2, 0.1, 1000},
         "|   0     |    100.000|       0.05| \r\n|   1     |     76.539|      -0.05| \r\n"
         "|   2     |     76.539|       0.00| "},
        {"stub at the dead end, numbered the other way", 0, 2, 0.05, {0, 2, 2000, 15}, {1, 2, 0.1, 1000},
         "|   0     |    100.000|       0.05| \r\n|   1     |     76.539|       0.00| \r\n"
         "|   2     |     76.539|      -0.05| "},
        {"stub at the dead end, tank last", 2, 1, 0.05, {1, 2, 2000, 15}, {0, 1, 0.1, 1000},
         "|   0     |     76.539|       0.00| \r\n|   1     |     76.539|      -0.05| \r\n"
         "|   2     |    100.000|       0.05| "},
        {"laminar, stub at the dead end", 0, 1, 0.02, {0, 1, 2000, 25}, {1, 2, 0.1, 2000},
         "|   0     |    100.000|       0.02| \r\n|   1     |     99.443|      -0.02| \r\n"
         "|   2     |     99.443|       0.00| "},
        {"laminar, stub at the dead end, numbered the other way", 0, 2, 0.02, {0, 2, 2000, 25}, {1, 2, 0.1, 2000},
         "|   0     |    100.000|       0.02| \r\n|   1     |     99.443|       0.00| \r\n"
         "|   2     |     99.443|      -0.02| "},
        {"stub between the tank and the narrow pipe", 0, 2, 0.05, {1, 2, 2000, 15}, {0, 1, 0.1, 1000},
         "|   0     |    100.000|       0.05| \r\n|   1     |    100.000|       0.00| \r\n"
         "|   2     |     76.539|      -0.05| "},
        {"stub between the tank and the narrow pipe, tank last", 2, 0, 0.05, {0, 1, 2000, 15}, {1, 2, 0.1, 1000},
         "|   0     |     76.539|      -0.05| \r\n|   1     |    100.000|       0.00| \r\n"
         "|   2     |    100.000|       0.05| "},
        // 0.01 l/s through 500 m DN 25 loses 0.070 m; the stub carries it from
        // its end node to its start node, against the direction of its first
        // working flow of 200 l/s, which takes more than 1000 passes to turn.
        {"stub carrying the withdrawal against its first flow", 0, 1, 0.01, {0, 2, 500, 25}, {1, 2, 0.1, 2000},
         "|   0     |    100.000|       0.01| \r\n|   1     |     99.930|      -0.01| \r\n"
         "|   2     |     99.930|       0.00| "},
    };
    for (const Chain& c : chains) {
        SCOPED_TRACE(c.name);
        const test::ProgramRun run = RunOn(ChainNetwork(c));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.console, "\n\n");
        EXPECT_NE(run.report.find(c.rows), std::string::npos) << run.report;
        EXPECT_EQ(run.report.find("Warnung"), std::string::npos);
    }
}

// Nodes 0, 3, 6 and 7 hang together by pipes of DN 500 and DN 2000, up to
// 1e12 times as wide as the single 500 m DN 25 pipe that joins them to the
// tank: rounding their heads to 16 digits puts some 0.004 l/s into the
// balance of the widest pipe, 20 mm of head in the narrow one. They draw
// 0.03 l/s through it (Hagen-Poiseuille: 0.209 m); node 1 draws 0.05 l/s
// through 2000 m DN 25 (1.393 m); nodes 2 and 5 are dead ends.
TEST_F(UnequalPipes, WideGroupBehindANarrowPipeIsComputedToThePrintedHead) {
    const test::ProgramRun run = RunOn(
        "1\t7\t8\t0\t1\r\n"
        "1\t4\t6\t500\t25\t0.01\r\n2\t4\t5\t500\t25\t0.01\r\n3\t1\t4\t2000\t25\t0.01\r\n"
        "4\t3\t6\t1\t500\t0.01\r\n5\t2\t4\t0.1\t500\t0.01\r\n6\t3\t7\t1\t500\t0.01\r\n"
        "7\t0\t6\t0.01\t2000\t0.01\r\n"
        "0\t---\t---\t0.01\t---\r\n1\t---\t---\t0.05\t---\r\n2\t---\t---\t---\t---\r\n"
        "3\t---\t---\t---\t---\r\n4\t100\t---\t---\t---\r\n5\t---\t---\t---\t---\r\n"
        "6\t---\t---\t---\t---\r\n7\t---\t---\t0.02\t---\r\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.console, "\n\n");
    EXPECT_NE(run.report.find("|   0     |     99.791|      -0.01| \r\n|   1     |     98.607|      -0.05| \r\n"
                              "|   2     |    100.000|       0.00| \r\n|   3     |     99.791|       0.00| \r\n"
                              "|   4     |    100.000|       0.08| \r\n|   5     |    100.000|       0.00| \r\n"
                              "|   6     |     99.791|       0.00| \r\n|   7     |     99.791|      -0.02| "),
              std::string::npos)
        << run.report;
}

}  // namespace
}  // namespace tovikal

// The three forms written from an export table (SYLK, tab-separated text, CSV) and the
// block size rule of the clipboard.
#include "files/export_block.h"
#include "files/export_forms.h"

#include <gtest/gtest.h>

#include <string>

namespace velmox {
namespace {

// A heading of two rows with a gap, a row of column names, and two records, one short.
ExportTable SampleTable() {
    ExportTable t;
    t.heading = {{TextCell("Title; part"), ExportCell{}, NumberCell("   42")},
                 {TextCell("A"), TextCell("B")}};
    t.rows = {{NumberCell("    1.5000"), NumberCell("     3")}, {NumberCell("   -2.2500")}};
    t.columns = {"A", "B"};
    return t;
}

TEST(ExportForms, SylkWritesOneRecordPerCellRowByRowBetweenHeaderAndEnd) {
    EXPECT_EQ(SylkText(SampleTable()), "ID;PVELMOX\r\nF;DG3G10\r\n"
                                       "C;X1;Y1;K\"Title;; part\"\r\n"
                                       "C;X3;Y1;K   42\r\n"
                                       "C;X1;Y2;K\"A\"\r\nC;X2;Y2;K\"B\"\r\n"
                                       "C;X1;Y3;K    1.5000\r\nC;X2;Y3;K     3\r\n"
                                       "C;X1;Y4;K   -2.2500\r\n"
                                       "E\r\n")
        << "empty cells are left out; numbers keep their leading spaces";
    EXPECT_EQ(SylkText(ExportTable{}), "ID;PVELMOX\r\nF;DG3G10\r\nE\r\n");
}

TEST(ExportForms, TabbedTextPutsEachRowOnALineWithTabsBetweenCells) {
    EXPECT_EQ(TabbedText(SampleTable()), "Title; part\t\t   42\r\n"
                                         "A\tB\r\n"
                                         "    1.5000\t     3\r\n"
                                         "   -2.2500\r\n");
}

TEST(ExportForms, CsvHasAHeaderRowAndRectangularRecords) {
    ExportTable t = SampleTable();
    t.constants = {{"Time (ticks)", NumberCell("  40000")}};
    EXPECT_EQ(CsvText(t), "Time (ticks),A,B\r\n"
                          "40000,1.5000,3\r\n"
                          "40000,-2.2500,\r\n");

    t.constants.clear();
    t.columns = {"plain", "with, comma", "with \"quotes\"", "two\r\nlines"};
    t.rows = {{TextCell("a,b"), TextCell("say \"hi\""), TextCell("x\ny"), TextCell("ok")}};
    EXPECT_EQ(CsvText(t), "plain,\"with, comma\",\"with \"\"quotes\"\"\",\"two\r\nlines\"\r\n"
                          "\"a,b\",\"say \"\"hi\"\"\",\"x\ny\",ok\r\n");

    t.rows = {{}};
    t.columns = {"only"};
    EXPECT_EQ(CsvText(t), "only\r\n\r\n") << "an empty record of one column";
    EXPECT_EQ(CsvText(ExportTable{}), "") << "no column names: nothing to save";
}

TEST(ExportBlock, TheBlockHoldsTheWholeTextAndItsZeroAndTheLimitIs65000) {
    struct Case {
        std::uint32_t estimate;
        std::size_t textLength;
        std::size_t block;
        bool refused;
    };
    const Case cases[] = {
        {200, 23, 200, false},     // the estimate is enough
        {3800, 3799, 3800, false}, // exactly enough: the zero fills the last byte
        {3800, 3800, 3801, false}, // one byte longer than the estimate: the block grows
        {0, 100, 101, false},      // sized from the text alone
        {60300, 40000, 60300, false},
        {65000, 10, 65000, true}, // an estimate at the limit is refused
        {0, 64998, 64999, false},
        {0, 64999, 65000, true}, // the text and its zero need 65000 bytes
        {25200, 65000, 65001, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExportBlockSize(c.estimate, c.textLength), c.block)
            << c.estimate << " / " << c.textLength;
        EXPECT_EQ(ExceedsExportLimit(ExportBlockSize(c.estimate, c.textLength)), c.refused)
            << c.estimate << " / " << c.textLength;
    }
}

} // namespace
} // namespace velmox

// The dialogue's pieces that script runs cannot see well: the file-name rules, the test for an
// existing command line, the block geometry of the header, the memory check and the title.
#include <gtest/gtest.h>

#include <vector>

#include "dialogue.h"
#include "sim.h"
#include "target.h"
#include "test_files.h"

using install::Block;

TEST(TargetNames, SourceAndTarget) {
  EXPECT_EQ(install::source_file_name("B:\\KIT"), "B:\\KIT\\DSKPOP.COM");
  EXPECT_EQ(install::source_file_name("B:"), "B:DSKPOP.COM");
  EXPECT_EQ(install::source_file_name("A:\\"), "A:\\DSKPOP.COM");
  struct {
    const char* answer;
    const char* target;
  } cases[] = {{"\\UTIL", "C:\\UTIL\\DSKPOP.COM"},
               {"UTIL\\", "C:UTIL\\DSKPOP.COM"},
               {"D:\\BIN", "D:\\BIN\\DSKPOP.COM"},
               {"D:", "D:\\DSKPOP.COM"},
               {"", "C:\\DSKPOP.COM"},
               {"\\", "C:\\DSKPOP.COM"},
               {"X", "C:X\\DSKPOP.COM"}};
  for (auto& c : cases) EXPECT_EQ(install::target_file_name("C:", c.answer), c.target) << c.answer;
}

TEST(TargetNames, ExistingCommandLine) {
  EXPECT_TRUE(install::starts_formatter("DSKPOP S"));
  EXPECT_TRUE(install::starts_formatter("c:\\util\\dskpop s"));
  EXPECT_TRUE(install::starts_formatter("REM start DSKPOP later"));
  EXPECT_FALSE(install::starts_formatter("Dskpop s"));
  EXPECT_FALSE(install::starts_formatter("DSK POP"));
}

// A block must lie wholly inside the image, after the 15-byte header.
TEST(TargetImage, BlocksInsideTheImage) {
  std::vector<uint8_t> image(0x200, 0);
  auto address = [&](Block b, unsigned a) {
    image[3 + 2 * static_cast<size_t>(b)] = static_cast<uint8_t>(a & 0xFF);
    image[4 + 2 * static_cast<size_t>(b)] = static_cast<uint8_t>(a >> 8);
  };
  address(Block::colours, 0x100 + 15);       // right after the header
  address(Block::drives, 0x100 + 0x200 - 24);  // ends with the image
  address(Block::hot_key, 0x100 + 0x200 - 1);  // one byte too far
  address(Block::boot_sector, 0x100 + 14);     // inside the header
  EXPECT_EQ(install::block_offset(image, Block::colours), 15u);
  EXPECT_EQ(install::block_offset(image, Block::drives), 0x200u - 24);
  EXPECT_EQ(install::block_offset(image, Block::hot_key), std::nullopt);
  EXPECT_EQ(install::block_offset(image, Block::boot_sector), std::nullopt);
  address(Block::boot_sector, 0x50);  // below the load address
  EXPECT_EQ(install::block_offset(image, Block::boot_sector), std::nullopt);
  EXPECT_EQ(install::block_offset(std::span(image).first(14), Block::colours), std::nullopt);
}

TEST(Dialogue, TooLittleMemory) {
  pc::Machine m = pc::Machine::standard(".");
  m.memory_kb = 15;  // the image buffer needs 16K
  test_pc::Sim sim(m);
  try {
    install::run_installation(sim.pc);
    FAIL() << "the installation went on";
  } catch (const pc::ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
    // Printed again once the screen is gone, where a terminal's screen would take it away.
    EXPECT_EQ(end.last_words, "\nYou need at least 48K of memory to install DiskPop\n");
  }
  EXPECT_EQ(sim.row(1), "You need at least 48K of memory to install DiskPop");
}

TEST(Dialogue, TitleBlock) {
  test_pc::Sim sim;
  install::draw_title_block(sim.pc);
  int blocks = 0;
  for (int r = 2; r < 7; ++r)
    for (int c = 0; c < 80; ++c)
      if (sim.ch(r, c) == 0xDB) ++blocks;
  EXPECT_GT(blocks, 100);  // the maker's name in block letters
  EXPECT_NE(sim.row(11).find("17 Harbour Steps"), std::string::npos);
  EXPECT_EQ(sim.attr(11, 14), 15);
}

// Screen 20 colours both answer keys bright and the words after each light grey; nothing is
// drawn black on black.
TEST(Dialogue, FailedBootSectorScreenColours) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "A");
  std::filesystem::create_directories(dir.path() / "C");
  std::string image(0x400, '\0');  // the header's blocks at 0x80, 0x90, 0xB0 and 0x200
  const unsigned addresses[] = {0x180, 0x190, 0x1B0, 0x300};
  for (size_t i = 0; i < 4; ++i) {
    image[3 + 2 * i] = static_cast<char>(addresses[i] & 0xFF);
    image[4 + 2 * i] = static_cast<char>(addresses[i] >> 8);
  }
  dir.write("A/DSKPOP.COM", image);
  pc::Machine m = pc::Machine::standard(dir.path());
  m.model = 0xFE;  // an XT
  m.video_mode = 7;  // monochrome: no colour questions
  test_pc::Sim sim(m);
  // Title, source A:, destination C:, class right, display, automatic drives, no changes,
  // a replacement boot sector from B:, which this machine has not got.
  sim.type("x<Enter><Enter>yxyny").type("b");
  try {
    install::run_installation(sim.pc);
  } catch (const pc::ProgramEnd& end) {
    EXPECT_EQ(end.status, pc::kInputEndedStatus);
  }
  int row = -1;
  for (int r = 0; r < 25; ++r)
    if (sim.row(r).rfind("Y; otherwise press N to forget about it...", 0) == 0) row = r;
  ASSERT_GE(row, 0) << "screen 20 not shown";
  const std::string text = sim.row(row);
  for (int c = 0; c < static_cast<int>(text.size()); ++c) {
    const uint8_t want = c == 0 || c == 19 ? 15 : 7;
    EXPECT_EQ(sim.attr(row, c), want) << "column " << c << " ('" << text[static_cast<size_t>(c)] << "')";
  }
}

// The dialogue's pieces that script runs cannot see well: the file-name rules, the test for an
// existing command line, the block geometry of the header, the memory check and the title.
#include <gtest/gtest.h>

#include <vector>

#include "dialogue.h"
#include "sim.h"
#include "target.h"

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

// Large memory pages for the passes' heap.  A large program's names and routines are looked up
// at random all through the run; with 4 KB pages a good part of that time goes into address
// translation.  The heap is made to grow in large steps, and each step is marked for 2 MB pages
// before the allocator has touched most of it.  Where the system has no such pages these do
// nothing.
#pragma once

namespace scanner {

// At the start of a pass, before its data is made.
void large_pages_start();
// Now and then (the scanner calls it every few thousand lines): marks what the heap has grown by.
void large_pages_check();

}  // namespace scanner

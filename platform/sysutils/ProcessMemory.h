#pragma once
// How the process takes its memory from the system. A search fills much
// fresh memory on several threads at once (file images, indexes, curve
// records, pumps); every page the system hands out costs a fault, and every
// block mapped on its own is faulted again each time it is made.

namespace ProcessMemory {

// Once at the program's start, before any thread: blocks up to 32 MB (the
// table images, their indexes) come from the heap and are reused when
// freed instead of being mapped afresh, and a thread's heap is made usable
// whole when it is made instead of a page at a time.
void Configure();

// On a thread about to fill much fresh memory: the heap it allocates from
// is backed by large pages where the system allows it (one fault per 2 MB
// instead of per 4 KB). Cheap when called again on the same heap.
void UseLargePagesOnThisThread();

// When the threads of a search have ended. The pad keeps the threads' heaps
// from ever trimming themselves, and each search's threads take the heaps in
// another order and leave their freed blocks at other places, so the pages
// touched in them keep growing. Once the process has grown by more than
// 8 MB since the last call that gave memory back (or the first call), the
// memory freed in every heap goes back to the system; below that it stays
// for the next search to reuse, which would fault it in afresh.
void GiveBackFreeMemory();

} // namespace ProcessMemory

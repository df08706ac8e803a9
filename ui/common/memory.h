#pragma once
// The program's memory after a burst of large, short-lived allocations.

namespace orbek {

// Gives memory that has been freed back to the system. glibc keeps freed blocks in its heap for
// the next allocations; after a burst of full-size pictures decoded one by one and let go (the
// thumbnails of many remembered downloads), that heap would otherwise hold its largest size for
// as long as the program runs. Elsewhere it does nothing.
void give_back_freed_memory();

}  // namespace orbek

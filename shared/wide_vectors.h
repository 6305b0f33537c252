#pragma once

// The byte scans of the text search and of the ".hte" format take 32 bytes at a time where the
// processor has the instructions for it (AVX2), and one at a time elsewhere.
namespace shared {

/// Whether the scans take 32 bytes at a time.
bool useWideVectors();

/// Lets tests run the scans that other processors take. Wide vectors are used only where there are.
void allowWideVectors(bool allow);

} // namespace shared

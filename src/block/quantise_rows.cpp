/*
 * Quantises a band of block rows into the caller's array, with one quantiser chosen up front and
 * each row a separate piece of work for ShareRows.
 */
#include "block/quantise_rows.h"

#include "block/block_grid.h"

#include <cstddef>

namespace block {

void QuantiseRows(const GreyImage& image, const CoderSteps& steps, int first, int count, LevelGrid* levels,
    const RowsQuantising& sharing)
{
    const BlockQuantiser quantise = QuantiserFor(sharing.Widest);
    const int across = BlocksAcross(image);
    RowSharing rows;
    rows.Rows = count;
    rows.Threads = sharing.Threads;
    rows.Workers = sharing.Workers;
    rows.Work = [&](int row) {
        // row counts from the band's start: with 10 blocks across, row 2 fills grids 20 to 29,
        // which no other row writes.
        LevelGrid* blocks = levels + static_cast<std::size_t>(row) * static_cast<std::size_t>(across);
        for (int col = 0; col < across; ++col)
            quantise(SoundBlockAt(image, col, first + row), steps, blocks[col]);
    };
    ShareRows(rows);
}

} // namespace block

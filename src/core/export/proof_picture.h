#pragma once
// What the proof of a sheet shows on its laid-out page: the sheet with its paper, its copies'
// rules and the press ranges, the note, the legend and the table.

#include "core/export/page_picture.h"
#include "core/export/proof_page.h"

namespace tessavir {

PagePicture proofPagePicture(const SheetProof& proof, const ProofPage& page);

// The proof laid out on a page of the given size in millimetres, as painted.
PagePicture proofPicture(const SheetProof& proof, double pageWidth, double pageHeight);

}  // namespace tessavir

#pragma once
// The proof of an imposed sheet painted with Qt: for its PDF, and for the printer.

#include <QByteArray>

#include "core/export/proof_page.h"

class QPainter;

namespace tessavir::gui {

// Paints the laid-out page at `unitsPerMm` device units per millimetre, its top-left corner at
// (0, 0).
void paintProofPage(QPainter& painter, const SheetProof& proof, const ProofPage& page,
                    double unitsPerMm);

// The proof on one A4 page, fonts embedded; empty when painting failed.
QByteArray proofPdf(const SheetProof& proof);

}  // namespace tessavir::gui

#pragma once
// How one style's copies lie in an imposed block, as the style itself declares it: the size of a
// whole copy in a row, how rows of whole copies stack in each layout method, the pieces of a
// two-piece joint, and the paper a copy takes. The layout methods apply these rules; only the
// styles know the numbers.

#include <array>

#include "core/box/box_style.h"

namespace tessavir {

enum class CopyPiece {
    WholeCopy,  // the whole flat
    PieceOne,   // glue flap, panels 1 and 2 of a two-piece joint
    PieceTwo,   // panels 3 and 4 with a glue flap of their own
};

enum class CopyTurn {
    Upright,        // as the dieline is drawn: glue flap left, panels 1 to 4
    HalfTurned,     // rotated 180° inside the bounding box: glue flap right
    Inverted,       // upside down with the glue flap kept left: panels 3, 2, 1, 4
    QuarterTurned,  // rotated 90° counter-clockwise: glue flap along the bottom
};

enum class RowStacking {
    Plain,        // rows one copy height plus vg apart
    NestEvery,    // each row overlaps the one above by the nest depth; even rows take the turn
    FacingPairs,  // pairs of rows head to head, overlapping by the nest depth
};

// A whole copy as the rows place it.
struct RowCopy {
    double length = 0;  // across
    double height = 0;  // down
};

// How the rows of whole copies stack in one layout method.
struct RowRule {
    RowStacking stacking = RowStacking::Plain;
    double nest = 0;                      // how deep neighbouring rows overlap
    CopyTurn turned = CopyTurn::Upright;  // the turn of the rows that turn (Upright: none do)
};

// One piece of a two-piece joint placed in its block; width and height as placed.
struct PlacedPiece {
    double x = 0, y = 0, width = 0, height = 0;
    CopyPiece piece = CopyPiece::PieceOne;
    CopyTurn turn = CopyTurn::Upright;
};

// Both pieces of one box interlocked on one sheet, the first piece first.
struct PiecePair {
    double extentAcross = 0, extentDown = 0;
    PlacedPiece first, second;
};

struct DielineSizes;

struct CopyGeometry {
    RowCopy (*rowCopy)(const BoxDimensions&) = nullptr;
    // A four-panel tube: a block of nx copies is ((L + W) × 2 + G) × nx + hg × (nx − 1) wide.
    // Other flats are as wide as their copies and gaps.
    bool tube = true;
    // Whole copies in layout methods 1 to 4; null where the method lays out nothing.
    std::array<RowRule (*)(const BoxDimensions&), 4> rows{};

    // The two-piece joint (for the styles that offer it). Each piece is G + L + W long.
    double (*pieceHeight)(const BoxDimensions&, CopyPiece) = nullptr;
    bool piecesAlike = false;  // both halves are the same piece: both plates print the first
    // Where the second piece's panels start below its top edge, in the dieline's sizes.
    double (*pieceTwoTop)(const DielineSizes&) = nullptr;
    // Both pieces on one sheet (layout method 3); null where the method does not offer them.
    PiecePair (*interlockedPieces)(const BoxDimensions&, double hGap, double vGap) = nullptr;
    // Method 3 turns the second piece a quarter: the two pieces' grains differ.
    bool interlockCrossesGrain = false;
    // Method 1 with more than one row slides flaps of neighbouring rows into each other, which
    // changes the box's structure.
    bool nestingChangesStructure = false;

    // The paper one copy takes, mm²: the whole flat, and the piece a plate prints (plate 0: none
    // chosen yet). Null `plateArea`: the style is always printed whole.
    double (*area)(const BoxDimensions&) = nullptr;
    double (*plateArea)(const BoxDimensions&, int plate) = nullptr;
};

}  // namespace tessavir

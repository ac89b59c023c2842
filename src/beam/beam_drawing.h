#pragma once
// The pictures of the beam windows, drawn from what they show: the layout of secondary beams on
// their main girders (beam_Form1) and the bolted end connection of a secondary beam (beam_Form2).
class QPainter;
class QRectF;

namespace ostrel::beam {

// Plan of a floor bay: secondary beams at spacing b spanning l between two main girders, with an
// elevation of one secondary beam under its uniform load.
void drawBeamLayout(QPainter& p, const QRectF& area);

// Elevation of the end of a secondary H-beam bolted through a plate to the main girder's stiffener,
// with `bolts` bolts in one row (a few are drawn when there are many).
void drawSecondaryConnection(QPainter& p, const QRectF& area, int bolts);

}  // namespace ostrel::beam

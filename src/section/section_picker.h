#pragma once
// Section picking: the two beam windows borrow the section properties window `Section_Main` to
// choose their section, restricted to one kind.
//
// How a beam window calls it (beam_Form1, SingleBeam_main):
//
//   class beam_Form1 final : public QMainWindow, public ostrel::SectionPickerCaller {
//     ...
//     void showSectionPicture(int picture) override;   // shows gallery picture 1..7 in Picture1
//   };
//
//   // Click of Combo7, items "H型钢", "工字钢", "槽钢", "矩形管":
//   if (auto kind = ostrel::pickedKindFromText(Combo7->currentText()))
//     ostrel::openSectionPicker(ostrel::PickerCaller::SimplySupportedBeam, *kind);
//
//   // SingleBeam_main, its exit button (before closing itself):
//   ostrel::releaseSectionPicker();
//
// openSectionPicker loads `Section_Main` in its load state if it is not open, writes the notice
// ("正被简支梁程序调用“H型钢” 仅能调整选定的类型" and its like) into its `Label106`, shows the notice,
// disables its `TabStrip1` and shows the window. The notice names the caller: "简支梁" is the
// top-level window whose objectName is "beam_Form1", "单跨梁" the one named "SingleBeam_main"; the
// section window finds it by that name. For H-sections and rectangular tubes it first fills its inputs
// from the caller's `Label25` when that holds a designation of the same kind ("H型钢：350*200*6*8",
// "H型钢：300*200*(150)*6*8*(10)", "矩形管：□150*150*8").
//
// When the user leaves the section window with its exit button (or Esc), it writes into the caller's
// controls, found by objectName, in the classic order of each kind: the QLabel `Label25`
// (designation), the QLabel `Label34` (section kind: "对称H型钢", "不对称H型钢", "工字钢", "槽钢",
// "等边矩形管", "不等边矩形管"), the picture (through showSectionPicture, when the caller implements
// SectionPickerCaller), and the QLineEdit texts `Text15` (web thickness), `Text23` (flange
// thickness), `Text19` (Ix), `Text20` (Wx), `Text21` (Sx), `Text22` (G) with setText, so the caller's
// textChanged handlers run. Leaving with the close box writes nothing. A control the caller lacks is
// skipped; a caller that is no longer open receives nothing.
#include <QString>
#include <optional>

namespace ostrel {

class Section_Main;

// Implemented by a window that borrows the section picker, for the one thing that is not a text.
class SectionPickerCaller {
 public:
  virtual ~SectionPickerCaller() = default;
  // The section gallery's picture number: 1 symmetric H, 2 unsymmetric H, 3 I-beam, 4 channel,
  // 5 square tube, 6 rectangular tube (unequal sides), 7 custom section.
  virtual void showSectionPicture(int picture) = 0;
};

enum class PickerCaller { SimplySupportedBeam, SingleSpanBeam };
enum class PickedKind { HSection = 1, IBeam = 2, Channel = 3, RectTube = 4 };

// The gallery picture numbers.
inline constexpr int kPictureSymmetricH = 1;
inline constexpr int kPictureUnsymmetricH = 2;
inline constexpr int kPictureIBeam = 3;
inline constexpr int kPictureChannel = 4;
inline constexpr int kPictureSquareTube = 5;
inline constexpr int kPictureRectTube = 6;
inline constexpr int kPictureCustom = 7;

// "H型钢", "工字钢", "槽钢", "矩形管" (the beam windows' section type items); anything else: nothing.
std::optional<PickedKind> pickedKindFromText(const QString& kindText);
// The notice text, e.g. "正被单跨梁程序调用“槽钢” 仅能调整选定的类型".
QString pickerNotice(PickerCaller caller, PickedKind kind);

// Opens Section_Main restricted to the kind, as described above. Returns the window.
Section_Main* openSectionPicker(PickerCaller caller, PickedKind kind);
// The same with a notice text of one's own (one of the eight notices, or any text: an unknown
// notice shows the window in free use with that notice).
Section_Main* openSectionPicker(const QString& notice);

// Ends a picking session from the caller's side: closes Section_Main when its notice is set; a
// section window in free use only gets its notice cleared and its tab strip enabled. Nothing is
// loaded when the section window is not open.
void releaseSectionPicker();

}  // namespace ostrel

#pragma once
// Section picking: the two beam windows borrow the section properties window `Section_Main` to
// choose their section, restricted to one kind.
//
// How a beam window calls it (beam_Form1, SingleBeam_main), from its own namespace in ostrel:
//
//   class beam_Form1 final : public QMainWindow, public section::SectionPickerCaller {
//     ...
//     QString pickerDesignation() const override;                 // the designation it holds now
//     void takeSection(const section::PickedSection& s) override; // writes s into its own controls
//   };
//
//   // Click of Combo7, items "H型钢", "工字钢", "槽钢", "矩形管":
//   if (auto kind = section::pickedKindFromText(Combo7->currentText()))
//     section::openSectionPicker(*this, section::PickerCaller::SimplySupportedBeam, *kind);
//
//   // SingleBeam_main, its exit button (before closing itself):
//   section::releaseSectionPicker();
//
// openSectionPicker loads `Section_Main` in its load state if it is not open, restricts it to the
// kind for the caller (Section_Main::startPicking), shows the notice ("正被简支梁程序调用“H型钢”
// 仅能调整选定的类型" and its like) in its `Label106`, disables its `TabStrip1` and shows the window.
// The mode and the caller come from this call only: the section window keeps the caller it was given
// and never reads them back from the notice text or a window name. For H-sections and rectangular tubes it first fills
// its inputs from the caller's pickerDesignation() when that is a designation of the same kind
// ("H型钢：350*200*6*8", "H型钢：300*200*(150)*6*8*(10)", "矩形管：□150*150*8").
//
// When the user leaves the section window with its exit button (or Esc), it hands the caller one
// PickedSection value through takeSection, made from its last computation (or the selected catalogue
// row), not from the texts of its labels; the caller puts it into its own controls: the picture
// first (a tube's wall counts twice from then on), then the kind and designation, then the web and
// flange thicknesses and Ix, Wx, Sx, G as texts, so the caller's change handlers run as on typing.
// Leaving with the close box hands nothing; a caller that is no longer open receives nothing.
#include <QString>
#include <optional>

namespace ostrel::section {

class Section_Main;

// The section the user picked, as the section window shows it.
struct PickedSection {
  QString designation;  // "H型钢：350*200*6*8", "工字钢：I20a", "槽钢： [ 20a ", "矩形管：□150*150*8"
  QString kind;  // "对称H型钢", "不对称H型钢", "工字钢", "槽钢", "等边矩形管", "不等边矩形管"
  // The section gallery's picture number: 1 symmetric H, 2 unsymmetric H, 3 I-beam, 4 channel,
  // 5 square tube, 6 rectangular tube (unequal sides), 7 custom section.
  int picture = 0;
  QString webThickness;     // tw (mm)
  QString flangeThickness;  // tf (mm)
  QString Ix;               // cm4
  QString Wx;               // cm3
  QString Sx;               // cm3
  QString G;                // kg/m
  bool operator==(const PickedSection&) const = default;
};

// Implemented by a window that borrows the section picker.
class SectionPickerCaller {
 public:
  virtual ~SectionPickerCaller() = default;
  // The designation the caller holds now, from which the picker fills its inputs.
  virtual QString pickerDesignation() const = 0;
  // The picked section, handed over when the user leaves the picker with its exit button.
  virtual void takeSection(const PickedSection& section) = 0;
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

// Opens Section_Main restricted to the kind (see above) for the caller. Returns the window.
Section_Main* openSectionPicker(SectionPickerCaller& caller, PickerCaller who, PickedKind kind);
// A notice text of one's own and no caller: the window shows the notice with its tab strip disabled
// but stays in free use, whatever the text; leaving it hands nothing back.
Section_Main* openSectionPicker(const QString& notice);

// Ends a picking session from the caller's side: closes Section_Main when its notice is set; a
// section window in free use only gets its notice cleared and its tab strip enabled. Nothing is
// loaded when the section window is not open.
void releaseSectionPicker();

}  // namespace ostrel::section

/*
 * Makes the texts and pictures that the main window's options ask for. Each output keeps little
 * more than its target name when it is created, and works out its content from the RunInputs
 * handed to it at writing time, so the order of the options does not matter to it. NeedsPictures()
 * tells beforehand whether inputs.pictures will be used. The functions at the end hide the classes
 * behind commands::Output.
 */
#include "form/cli/form_outputs.h"

#include "dct/quantisation.h"
#include "dct/quantised_text.h"
#include "export/export.h"
#include "options/picture_names.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_html.h"

#include <utility>
#include <variant>

using commands::Output;
using commands::RunInputs;

namespace form {

namespace {

class PrintText : public Output {
public:
    explicit PrintText(std::string path) : path_(std::move(path)) {}
    bool NeedsPictures() const override { return false; }
    std::string Target() const override { return path_; }
    // Print shows the row rebuilt from what quantisation kept.
    std::string Content(const RunInputs& inputs) override { return files::RebuiltSignalText(inputs.rebuilt); }

private:
    std::string path_;
};

class CoefficientTexts : public Output {
public:
    bool NeedsPictures() const override { return false; }
    std::string Target() const override { return std::string(options::kStandardOutputName); }
    std::string Content(const RunInputs& inputs) override
    {
        // Without a quantised row, the texts already made for the labels are written, one a line.
        if (const std::optional<dct::QuantisedRow> row = dct::QuantiseRow(inputs.exact, inputs.start.quantisation))
            return dct::QuantisedCoefficientsText(*row);
        std::string lines;
        for (const std::string& text : inputs.coefficientTexts)
            lines += text + '\n';
        return lines;
    }
    std::string Header(const RunInputs& inputs) const override
    {
        // The heading has to match the columns Content() writes: five tab-separated ones with a
        // quantisation, a single one without. A change to either method needs the same change in
        // the other.
        if (std::holds_alternative<dct::NoQuantisation>(inputs.start.quantisation))
            return "coefficient";
        return "coefficient\ttable-step\trow-step\tlevel\tdequantised";
    }
};

class PlotPicture : public Output {
public:
    explicit PlotPicture(std::string path) : path_(std::move(path)) {}
    bool NeedsPictures() const override { return true; }
    std::string Target() const override { return path_; }
    std::string Content(const RunInputs& inputs) override
    {
        // A name without a known picture format falls back to PNG, though the --plot rule refuses
        // such names.
        return inputs.pictures.PlotPicture(options::PlotFormatOf(path_).value_or(options::PictureFormat::Png),
                                           inputs.plotSize, inputs.rebuilt, inputs.start.showAll);
    }

private:
    std::string path_;
};

class WorksheetFile : public Output {
public:
    WorksheetFile(std::string path, std::shared_ptr<const bool> questions,
                  std::shared_ptr<commands::WorksheetBlock> block)
        : path_(std::move(path)), questions_(std::move(questions)), block_(std::move(block))
    {
    }
    // Qt's writer makes the PDF, and Qt reads the block's picture.
    bool NeedsPictures() const override { return InPdf() || WithBlock(); }
    std::optional<std::string> Prepare(const RunInputs& inputs) override
    {
        // Only a studied picture needs preparing; the block's own answer is passed on unchanged.
        return WithBlock() ? block_->Prepare(inputs.pictures) : std::nullopt;
    }
    std::string Target() const override { return path_; }
    std::string Content(const RunInputs& inputs) override
    {
        // Both formats are made from this one sheet, so PDF and HTML carry the same values.
        const worksheet::Worksheet sheet =
            worksheet::MakeWorksheet(inputs.exact, inputs.start.showAll, inputs.start.quantisation,
                                     WithBlock() ? std::optional(block_->Part()) : std::nullopt);
        if (InPdf())
            return inputs.pictures.WorksheetPdf(sheet, *questions_);
        // Whatever does not end in .pdf becomes HTML, which is right only for names that passed
        // IsWorksheetName().
        return worksheet::WorksheetHtml(sheet, *questions_);
    }

private:
    bool InPdf() const { return options::HasSuffix(path_, ".pdf"); }
    // Asked anew on each call, not stored on construction, when options may still be coming in. A
    // null block_ counts as no picture.
    bool WithBlock() const { return block_ && block_->Studied(); }

    std::string path_;
    // Const here: FormCommandLine sets the flag, the output only reads it.
    std::shared_ptr<const bool> questions_;
    std::shared_ptr<commands::WorksheetBlock> block_;
};

} // namespace

bool IsWorksheetName(const std::string& path)
{
    // This also refuses "-", so a worksheet cannot go to standard output.
    return options::HasSuffix(path, ".pdf") || options::HasSuffix(path, ".html");
}

std::shared_ptr<Output> WorksheetOutput(std::string path, std::shared_ptr<const bool> questions,
                                        std::shared_ptr<commands::WorksheetBlock> block)
{
    return std::make_shared<WorksheetFile>(std::move(path), std::move(questions), std::move(block));
}

std::shared_ptr<Output> PrintOutput(std::string path)
{
    return std::make_shared<PrintText>(std::move(path));
}

std::shared_ptr<Output> CoefficientsOutput()
{
    return std::make_shared<CoefficientTexts>();
}

std::shared_ptr<Output> PlotOutput(std::string path)
{
    return std::make_shared<PlotPicture>(std::move(path));
}

} // namespace form

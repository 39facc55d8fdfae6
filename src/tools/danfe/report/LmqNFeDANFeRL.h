#pragma once

// The portrait DANFE: the renderer with its font settings and the layout
// built in code on the report layer. This first part lays out the page
// structure, the heading (issuer, DANFE box, access key with its barcode,
// state texts, protocol, registrations) and the standard receipt stub.

#include "report/Document.h"
#include "report/Layout.h"

#include <QDateTime>
#include "tools/danfe/report/LmqNFeDANFEClass.h"

#include <cstdint>
#include <stdexcept>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;

namespace report {
class PageStore;
}

namespace lumarquete {

enum class TNomeFonte : std::uint8_t { nfTimesNewRoman, nfCourierNew, nfArial };

// The typeface and sizes of the layout's texts.
struct TFonte {
    TNomeFonte Nome = TNomeFonte::nfTimesNewRoman;
    bool Negrito = false;
    int TamanhoFonteRazaoSocial = 8;
    int TamanhoFonteEndereco = 0;  // 0 or less prints 7
    int TamanhoFonteInformacoesComplementares = 8;
    int TamanhoFonteDemaisCampos = 8;
};

// A PDF that cannot be written where asked.
class ErroPDF : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TLmqNFeDANFeRL : public TLmqNFeDANFEClass {
public:
    TFonte Fonte;
    QString MarcadAgua;
    int LarguraCodProd = 54;
    int AltLinhaComun = 30;
    int EspacoEntreProdutos = 7;
    bool AlternaCoresProdutos = false;
    bool LogoemCima = false;
    bool ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = false;

    // The portrait layout prints no EAN column: while TipoDANFE is
    // tiRetrato the value stays false.
    bool ExibeEAN() const { return exibeEAN_; }
    void SetExibeEAN(bool valor);
    // Switching to tiRetrato clears ExibeEAN.
    void SetTipoDANFE(TpcnTipoImpressao tipo) override;
    // The note, or with none every note of the bound component's set in its
    // order, in one preview or print job. Every layout prints the portrait
    // one. A note the set holds as cancelled prints as cancelled.
    void ImprimirDANFE(const TNFe* NFe = nullptr) override;
    // What the last print job's layout of the note could not show
    // (duplicates and payments beyond the box's cells), each once; nothing
    // for a note the job did not print.
    QStringList AvisosImpressao(const TNFe& nfe) const;

protected:
    QString NomeClasse() const override { return QStringLiteral("TLmqNFeDANFeRL"); }

private:
    bool exibeEAN_ = false;
    std::vector<std::pair<const TNFe*, QStringList>> avisosImpressao_;
};

// Where a job without preview is printed. The tests put a recording one in.
class TImpressoraDANFe {
public:
    virtual ~TImpressoraDANFe() = default;
    virtual QString Nome() const = 0;
    virtual void Selecionar(const QString& nome) = 0;
    virtual bool SuportaDuplex() const = 0;
    virtual void DesligarDuplex() = 0;
    virtual int Copias() const = 0;
    virtual void SetCopias(int copias) = 0;
    // The printer dialog; false when the user gives up.
    virtual bool Dialogo() = 0;
    virtual bool Imprimir(const std::vector<const report::Document*>& documentos) = 0;
};

// The process-wide printer: the system's default printer until another is
// set. Setting nullptr goes back to it; the previous one is returned.
TImpressoraDANFe& ImpressoraDANFe();
TImpressoraDANFe* SetImpressoraDANFe(TImpressoraDANFe* impressora);

// The moment a DANFE's footer names as its print time: now, until a test
// sets its own. Setting an empty function goes back to the system clock.
QDateTime AgoraDANFe();
void SetRelogioDANFe(std::function<QDateTime()> relogio);

// A note to print and whether it prints as cancelled.
struct TNotaDANFe {
    const TNFe* NFe = nullptr;
    bool Cancelada = false;
    // A note of a set read only when its turn comes (the model to print),
    // and given up once its pages are laid out.
    std::function<const TNFe*()> Abre;
    std::function<void()> Fecha;
};

// The routines that put the renderer's settings on a report, its PDF, its
// logo and its texts.
struct TDFeReportFortes {
    // Printer dialog only with MostraSetup and without preview (the result
    // says whether to show it). With NumCopias above 0: the named printer
    // when it is not the current one, duplex off, the copies.
    static bool AjustarReport(TImpressoraDANFe& impressora, const TLmqDFeReport& danfe);
    static void AjustarMargem(report::PageSetup& pagina, const TLmqDFeReport& danfe);
    // The PDF's full file name: trimmed; an empty one raises ErroPDF "Erro
    // ao gerar PDF. Arquivo não informado"; without folder the program's
    // folder; the folder and its parents are made when missing, else ErroPDF
    // "Erro ao gerar PDF. Diretório: <folder> não pode ser criado".
    static QString AjustarFiltroPDF(const QString& arquivo);
    // A file of that name, else the text's own bytes as a picture; false and
    // an empty image when neither gives one.
    static bool CarregarLogo(QImage& imagem, const QString& logo);
    // The image element takes the frame when one of the four sizes is above
    // 0 (all four, even those at 0); Esticar fills it, else Dimensionar
    // fits the picture keeping its proportions.
    static void AjustarLogo(report::Element& imagem, const TExpandeLogoMarcaConfig& config);
    // The font's size, one point at a time down to the minimum (1 for 0 or
    // less), until the text on one line fits the width (mm).
    static void DiminuirFonteSeNecessario(report::FontSpec& fonte, const QString& texto, double largura, int minimo);
    // The text filled with blanks to the longest length whose drawn width
    // stays below the width (mm); the blanks go to the right, or to the "|"
    // marks of the text, which they replace.
    static QString EspacejarTextoGrafico(const QString& texto, double largura, const report::FontSpec& fonte);
};

// The text filled to a length as EspacejarTextoGrafico fills it.
QString PreencherTexto(const QString& texto, int tamanho);

// The portrait layout of one note.
class TfrlDANFeRLRetrato {
public:
    TfrlDANFeRLRetrato(const TNFe& nfe, const TLmqNFeDANFeRL& danfe, bool paraPDF = false, bool cancelada = false);

    const report::Layout& Layout() const { return layout_; }
    // The generated pages; the title is the access key's digits.
    report::Document Gerar() const;
    // The same with the pages put in the store as they are laid out, after
    // those it holds (report::GenerateStored).
    report::Document Gerar(std::shared_ptr<report::PageStore> paginas) const;

    // One preview (the last note's PathPDF and key name the proposed PDF) or
    // one print job over the notes, each numbering its own pages. Nothing
    // for no note. The warnings of each note's layout, in the notes' order.
    static std::vector<QStringList> Imprimir(const TLmqNFeDANFeRL& danfe, const std::vector<TNotaDANFe>& notas);
    // Writes the note's DANFE as a PDF file (AjustarFiltroPDF's rules) with
    // its title and keywords; author and creator "Lumarquete".
    static void SalvarPDF(const TLmqNFeDANFeRL& danfe, const TNFe& nfe, const QString& arquivo);
    // The same PDF into the stream, emptied first.
    static void StreamPDF(const TLmqNFeDANFeRL& danfe, const TNFe& nfe, QIODevice& saida);

private:
    void InicializarDados();
    void DefinirCabecalho(report::Band& banda);
    void DefinirCanhoto(report::Band& banda);
    void DefinirCanhotoBarra(report::Band& banda);
    QString ResumoCanhoto() const;
    // The cancelled or denied banner and the contingency notice, above the
    // items on every page.
    void DefinirAvisos(report::Band& banda);
    // The page-1 footer: the ISSQN box when shown, then the additional data
    // with the complementary information (cut at a word when it does not
    // fit), the authority's text, print time, user and system, and the
    // homologation warning. The rest of the information goes into the
    // summary band, on page 2 unless it may follow the items on page 1.
    void DefinirDadosAdicionais(report::Band& banda);
    void DefinirISSQN(report::Band& banda);
    void DefinirContinuacao(const QString& texto);
    // The items heading under the banners (its title "CONTINUAÇÃO ..." from
    // page 2) and the item line of the detail band, one row an item.
    void DefinirItens(report::Band& cabecalho);
    // The title bands of page 1, each appended under the one before.
    void DefinirDestinatario(report::Band& banda);
    void DefinirLocal(report::Band& banda, const TLocal& local, const QString& titulo);
    void AdicionarFaturaReal(report::Band& banda);
    void AdicionarFatura(report::Band& banda);
    void AdicionarInformacoesPagamento(report::Band& banda);
    void DefinirImposto(report::Band& banda);
    void DefinirTransporte(report::Band& banda);
    // The watermark behind every page, when MarcadAgua names a picture's
    // file: on page 1 halfway between the items heading (`avisos` mm under
    // the column header's top) and the additional data (`issqn` mm under
    // the footer's top); from page 2 on 300 pixels from the top.
    void DefinirMarcaDagua(double avisos, double issqn);
    // Every text of the layout fitted to its box: a one-line text whole
    // when the report layer's smaller type lets it fit, else cut with "…"
    // where it fits at the smallest; the issuer's name and address and the
    // authority's text shrink, then are cut, to their boxes' heights.
    void AjustarTextosAsCaixas();

    const TNFe& nfe_;
    const TLmqNFeDANFeRL& danfe_;
    int auxDiferencaPDF_ = 0;
    bool cancelada_ = false;
    QString banner_;
    QString aviso_;
    report::Layout layout_;
};

// The PDF's keywords: "Número:" and the number in groups of three, the
// issue date, the recipient's name and CNPJ/CPF as stored, the note's total.
QString PalavrasChavePDF(const TNFe& nfe);

// "Nº " and the number in 9 digits (longer ones cut to their first 9).
QString NumeroDANFE(int nNF);
// The PDF's title: "DANFE - Nota fiscal nº " and the number in nine digits
// in groups of three ("000.000.123").
QString TituloPDF(const TNFe& nfe);
// "SÉRIE " and the series in 3 digits.
QString SerieDANFE(int serie);

}  // namespace lumarquete

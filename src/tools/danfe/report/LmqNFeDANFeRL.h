#pragma once

// The portrait DANFE: the renderer with its font settings and the layout
// built in code on the report layer. This first part lays out the page
// structure, the heading (issuer, DANFE box, access key with its barcode,
// state texts, protocol, registrations) and the standard receipt stub.

#include "report/Document.h"
#include "report/Layout.h"
#include "tools/danfe/report/LmqNFeDANFEClass.h"

#include <cstdint>
#include <stdexcept>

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

protected:
    QString NomeClasse() const override { return QStringLiteral("TLmqNFeDANFeRL"); }
};

// The portrait layout of one note.
class TfrlDANFeRLRetrato {
public:
    TfrlDANFeRLRetrato(const TNFe& nfe, const TLmqNFeDANFeRL& danfe, bool paraPDF = false);

    const report::Layout& Layout() const { return layout_; }
    // The generated pages; the title is the access key's digits.
    report::Document Gerar() const;

    // Writes the note's DANFE as a PDF file. An empty name raises ErroPDF
    // "Erro ao gerar PDF. Arquivo não informado"; a name without folder
    // goes into the program's folder.
    static void SalvarPDF(const TLmqNFeDANFeRL& danfe, const TNFe& nfe, const QString& arquivo);

private:
    void InicializarDados();
    void DefinirCabecalho(report::Band& banda);
    void DefinirCanhoto(report::Band& banda);

    const TNFe& nfe_;
    const TLmqNFeDANFeRL& danfe_;
    int auxDiferencaPDF_ = 0;
    report::Layout layout_;
};

// "Nº " and the number in 9 digits (longer ones cut to their first 9).
QString NumeroDANFE(int nNF);
// The PDF's title: "DANFE - Nota fiscal nº " and the number in nine digits
// in groups of three ("000.000.123").
QString TituloPDF(const TNFe& nfe);
// "SÉRIE " and the series in 3 digits.
QString SerieDANFE(int serie);

}  // namespace lumarquete

#pragma once

// The NFC-e receipt on a paper roll: the renderer, which picks the sale or
// the cancelled receipt and previews, prints or saves it as PDF, and the
// receipt template, built in code on the report layer for one note.

#include "report/Document.h"
#include "report/Layout.h"
#include "report/Sections.h"

#include "tools/danfe/report/LmqNFeDANFCEClass.h"

#include <QFont>

#include <cstdint>
#include <vector>

namespace lumarquete {

enum class TLmqNFeDANFCeFiltro : std::uint8_t { fiNenhum, fiPDF, fiHTML };

class TLmqNFeDANFCeFortes : public TLmqNFeDANFCEClass {
public:
    TLmqNFeDANFCeFortes();

    // The font of every item band of the sale receipt.
    QFont FonteLinhaItem;
    // The logo area, in pixels.
    int TamanhoLogoHeight = 50;
    int TamanhoLogoWidth = 77;

    // The note being printed.
    const TNFe* FpNFe() const { return fpNFe_; }
    // The note, else the bound component's first note; with neither,
    // "Componente LmqNFe não atribuído".
    void AtribuirNFe(const TNFe* NFE);

    void ImprimirDANFE(const TNFe* NFE = nullptr) override;
    void ImprimirDANFECancelado(const TNFe* NFE = nullptr) override;
    void ImprimirDANFEResumido(const TNFe* NFE = nullptr) override;
    void ImprimirDANFEPDF(const TNFe* NFE = nullptr) override;
    void ImprimirDANFEResumidoPDF(const TNFe* NFE = nullptr) override;
    void ImprimirEVENTO(const TNFe* NFE = nullptr) override;
    void ImprimirEVENTOPDF(const TNFe* NFE = nullptr) override;

    // The receipt's paper width in whole millimetres: LarguraBobina at 96
    // pixels per inch, halves to the even one.
    int LarguraPapelMm() const;

protected:
    QString NomeClasse() const override { return QStringLiteral("TLmqNFeDANFCeFortes"); }

private:
    void ImprimirInterno(bool Cancelado, bool DanfeResumido, TLmqNFeDANFCeFiltro AFiltro);

    const TNFe* fpNFe_ = nullptr;
};

// A receipt's layout: the page and the parts it prints, top to bottom.
struct TLayoutCupom {
    report::Layout Layout;
    std::vector<report::Section> Partes;
};

// The receipt template of one request: the sale receipt and the cancelled
// receipt of the renderer's current note, with the renderer's settings.
class TLmqNFeDANFCeFortesFr {
public:
    explicit TLmqNFeDANFCeFortesFr(TLmqNFeDANFCeFortes& dono);

    bool Resumido = false;
    TLmqNFeDANFCeFiltro Filtro = TLmqNFeDANFCeFiltro::fiNenhum;

    // The report laid out for the note; the page follows the renderer's
    // paper, margins and continuous-form settings.
    TLayoutCupom rlVenda() const;
    TLayoutCupom rlCancelamento() const;
    // The generated receipt, with the warnings of the document set (missing
    // consultation addresses, QR codes without the taxpayer's token) among
    // its diagnostics.
    report::Document Gerar(bool cancelamento) const;

    // The description cut or filled with blanks so that the line, with
    // every "[DesProd]" replaced, just reaches the width less 40 pixels;
    // empty when there is no such room.
    static QString AjustarDescricaoAteTamanhoMaximo(const QString& linha, const QString& descricao, double larguraMm,
                                                   const report::FontSpec& fonte);
    // "CNPJ:" and the issuer's CNPJ as stored, " IE:" and " IM:" when given.
    QString CompoemCliche() const;
    // The issuer's address line.
    QString CompoemEnderecoCFe() const;
    // The note's QR code text: its own, else the one the document set builds.
    QString TextoQRCode() const;
    // The consultation address: the note's, else the document set's.
    QString URLConsulta() const;

private:
    report::PageSetup Pagina(double larguraDesenhoPx) const;

    TLmqNFeDANFCeFortes& fLmqNFeDANFCeFortes;
    const TNFe& nfe_;
};

}  // namespace lumarquete

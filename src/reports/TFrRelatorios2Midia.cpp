// The process-cover tab of the second report window and the documents of a
// case's media: the media cover, the disc label and the media joining term.

#include "reports/TFrRelatorios2.h"

#include "common/Rotinasgerais.h"
#include "reports/Triagemrelatorios.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "reports/RelatoriosComum.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using report::Align;
using report::FontSpec;

// Takes one case record, shows it on the process-cover tab and prints the documents that go with
// its media. MostraDadosCapaProcesso keeps the record in AiNfTeCapa, fills the boxes and runs the
// window; BitBtn2Click then checks the boxes and passes the stored record to the document its tag
// stands for. The three documents built here use no query: each stores its layout in a QuickRep
// member and goes to VisualizaDocumento. The joining term also takes the text typed in
// MemoJuntada.
void TFrRelatorios2::MostraDadosCapaProcesso(TInfCadAiNfTe aiNfTe) {
    AiNfTeCapa = aiNfTe;
    const TInfCadContrib& c = AiNfTeCapa.AcaoFiscal.Contrib;
    EditInteressado->setText(c.NOME);
    EditInscricao->setText(QString::number(c.INSCRICAO));
    EditProcesso->setText(AiNfTeCapa.NUMERO);
    // Record codes and list positions are crossed: TIPO 1 selects entry 2 and TIPO 2 selects entry
    // 1. Another value gives -1, which leaves the box without a selection.
    ComboTipo->setCurrentIndex(AiNfTeCapa.TIPO == 1 ? 2 : AiNfTeCapa.TIPO == 2 ? 1 : -1);
    // Comes last because it runs the window until it is closed; the boxes have to be filled before
    // that.
    exec();
}

// tag picks the document: 1 for ImprimeAiNfTe, 2 for the media cover, 3 for the joining term.
// Another value prints nothing.
void TFrRelatorios2::BitBtn2Click(int tag) {
    if (ComboTipo->currentIndex() == 0) {
        ui::dialogs().Message(QStringLiteral("Escolha o tipo de processo"));
        return;
    }
    if (EditProcesso->text().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("informe o NÚMERO DO PROCESSO"));
        return;
    }
    const TInfCadAiNfTe copia = AiNfTeCapa;
    if (tag == 1)
        ImprimeAiNfTe(copia);
    else if (tag == 2)
        ImprimeCapaMidia(copia);
    else if (tag == 3)
        ImprimeTermoJuntadaMidia(copia);
}

namespace {

QString processo(const TInfCadAiNfTe& a) { return a.TextoTipo() + QStringLiteral(" ") + a.NUMERO; }

// Uses the date stored in the record, not the day of printing, so a document printed again later
// carries the same date.
QString dataPorExtenso(const TInfCadAiNfTe& a) {
    return Rotinasgerais::TextoDataPorExtenso(a.DATA_LAVRATURA);
}

}  // namespace

void TFrRelatorios2::ImprimeCapaMidia(TInfCadAiNfTe aiNfTe) {
    const TInfCadContrib& c = aiNfTe.AcaoFiscal.Contrib;
    report::Layout l;
    l.name = QStringLiteral("Capa de mídia");
    const double w = l.page.content().width();
    report::Band& b = l.title;
    b.add(report::Text(QStringLiteral("CAPA DE MÍDIA (CD)"), {0, 10, w, 10}, FontSpec(20), Align::Center));
    const FontSpec rotulo(10, true), valor(12);
    const std::pair<QString, QString> linhas[] = {
        {QStringLiteral(" NOME "), c.NOME},
        {QStringLiteral(" ENDEREÇO "), c.TextoEnderecoAparado()},
        {QStringLiteral(" INSCRIÇÃO ESTADUAL:  "), QString::number(c.INSCRICAO)},
        {QStringLiteral(" CNPJ "), c.CNPJ},
        {QStringLiteral(" PROCESSO: "), processo(aiNfTe)}};
    double y = 35;
    for (const auto& [titulo, texto] : linhas) {
        b.add(report::Text(titulo, {0, y, 45, 6}, rotulo));
        report::Element e = report::Text(texto, {46, y, w - 46, 6}, valor);
        // Lets a long name or address run on to a second line; the rows are 12 mm apart for boxes
        // 6 mm high.
        e.wrap = true;
        b.add(e);
        y += 12;
    }
    // After five rows y is 35 + 5 * 12 = 95. The date therefore lands at 89, right under the
    // process line printed at 83, and the band ends at 100.
    b.add(report::Text(QStringLiteral("de ") + dataPorExtenso(aiNfTe), {46, y - 6, w - 46, 6}, valor));
    b.height = y + 5;
    QuickRep26 = l;
    relatorios::VisualizaDocumento(QuickRep26);
}

void TFrRelatorios2::ImprimeEtiquetaMidia(TInfCadAiNfTe aiNfTe) {
    const TInfCadContrib& c = aiNfTe.AcaoFiscal.Contrib;
    report::Layout l;
    l.name = QStringLiteral("Etiqueta de mídia");
    const double w = l.page.content().width();
    // A disc of 118 mm with a centre circle of 40 mm; two lines above the
    // centre and two below it.
    const double diametro = 118, centro = 40, x0 = (w - diametro) / 2, y0 = 20;
    report::Band& b = l.title;
    b.add(report::Ellipse({x0, y0, diametro, diametro}));
    // The offset (118 - 40) / 2 = 39 on both axes gives the two circles the same centre.
    b.add(report::Ellipse({x0 + (diametro - centro) / 2, y0 + (diametro - centro) / 2, centro, centro}));
    const double meio = y0 + diametro / 2;
    const QString textos[4] = {processo(aiNfTe), c.NOME,
                               QStringLiteral("CNPJ ") + c.CNPJ + QStringLiteral("  I.E. ") + QString::number(c.INSCRICAO),
                               dataPorExtenso(aiNfTe)};
    // With meio = 20 + 59 = 79 the centre circle covers 59 to 99. The lines start at 45, 52, 101
    // and 108 and are 5 mm high, so the second ends at 57 and the third begins at 101, both clear
    // of the circle.
    const double topos[4] = {meio - 34, meio - 27, meio + 22, meio + 29};
    for (int i = 0; i < 4; ++i)
        b.add(report::Text(textos[i], {x0 + 10, topos[i], diametro - 20, 5}, FontSpec(9, true), Align::Center));
    b.height = y0 + diametro + 2;
    QuickRep20 = l;
    relatorios::VisualizaDocumento(QuickRep20);
}

void TFrRelatorios2::ImprimeTermoJuntadaMidia(TInfCadAiNfTe aiNfTe) {
    const TInfCadContrib& c = aiNfTe.AcaoFiscal.Contrib;
    report::Layout l;
    l.name = QStringLiteral("Termo de juntada de mídia");
    const double w = l.page.content().width();
    report::Band& h = l.title;
    relatorios::CabecalhoAdministracao(h, 0, w);
    h.add(report::Text(QStringLiteral("TERMO DE JUNTADA DE MÍDIA"), {0, 30, w, 7}, FontSpec(14, true), Align::Center));
    const std::pair<QString, QString> linhas[] = {{QStringLiteral("PROCESSO:"), processo(aiNfTe)},
                                                  {QStringLiteral("CONTRIBUINTE:"), c.NOME},
                                                  {QStringLiteral("INSC.EST.:"), QString::number(c.INSCRICAO)},
                                                  {QStringLiteral("CNPJ:"), c.CNPJ}};
    double y = 45;
    for (const auto& [titulo, texto] : linhas) {
        h.add(report::Text(titulo, {0, y, 35, 6}, FontSpec(10, true)));
        h.add(report::Text(texto, {36, y, w - 36, 6}, FontSpec(12, true)));
        y += 8;
    }
    h.height = y + 6;
    // The body is what stands in MemoJuntada at the moment of the call, not something from the
    // record, so the memo has to be filled in before printing.
    l.detail.add(report::RichText(relatorios::TextoRico(MemoJuntada->toPlainText()), {0, 0, w, 6}, FontSpec(12)));
    report::Band& f = l.pageFooter;
    f.add(report::Text(OrgaoAtual.CIDADE + QStringLiteral(", ") + dataPorExtenso(aiNfTe), {0, 0, w, 6}, FontSpec(12),
                       Align::Center));
    f.add(report::Line({w / 2 - 50, 22}, {w / 2 + 50, 22}));
    f.add(report::Text(UsuarioAtual.NOME, {0, 23, w, 5}, FontSpec(11), Align::Center));
    f.add(report::Text(UsuarioAtual.FUNCAO + QStringLiteral(", cadastro ") + UsuarioAtual.CADASTRO, {0, 29, w, 5},
                       FontSpec(11), Align::Center));
    f.height = 35;
    QuickRep22 = l;
    relatorios::VisualizaDocumento(QuickRep22);
}

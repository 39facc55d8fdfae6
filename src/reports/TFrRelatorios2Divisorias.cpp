// Divider pages and single sheets of a case file on the second report
// window: annex dividers, the taxpayer's copy and the single copy, the page of
// an establishment without DTE and a free text.

#include "reports/TFrRelatorios2.h"

#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivosapl.h"
#include "report/Generator.h"
#include "reports/RelatoriosComum.h"

using report::Align;
using report::FontSpec;

namespace {

// Only 2 gives landscape. Any other code, including the 0 that TextosDivisoria starts with, falls
// back to portrait.
report::Orientation orientacao(int codigo) {
    return codigo == 2 ? report::Orientation::Landscape : report::Orientation::Portrait;
}

// The width depends on the paper and the orientation, so both have to be set on the layout before
// this is called.
double larguraUtil(const report::Layout& l) { return l.page.content().width(); }

// Wrapping is turned on because names and titles come from data and may be wider than the page.
report::Element centrada(const QString& texto, double topo, double largura, FontSpec fonte, double altura) {
    report::Element e = report::Text(texto, {0, topo, largura, altura}, fonte, Align::Center);
    e.wrap = true;
    return e;
}

// The texts of an annex divider page (both kinds of divider).
struct TextosDivisoria {
    // An empty member keeps its place on the page, since the positions in divisoriaAnexo are
    // fixed. ImprimeDivisoriaAnexo relies on this and leaves processo empty.
    QString titulo1, titulo2, processo, nome, registro;
    QStringList anexos;
    int orientacao = 0;
};

// The two titles are placed twice, in the title band and in the page footer, so that the divider
// can be read from either end of the sheet. The process data and the annex list go into the
// summary band.
report::Layout divisoriaAnexo(const TextosDivisoria& t) {
    report::Layout l;
    l.name = QStringLiteral("Divisória de anexos");
    l.page.orientation = orientacao(t.orientacao);
    const double w = larguraUtil(l);
    const FontSpec titulo(18, true);
    l.title.add(centrada(t.titulo1, 10, w, titulo, 8));
    l.title.add(centrada(t.titulo2, 20, w, titulo, 8));
    l.title.height = 40;
    report::Band& s = l.summary;
    s.add(report::Text(QStringLiteral(" DADOS DO PROCESSO "), {0, 0, w, 5}, FontSpec(10, true)));
    s.add(centrada(t.processo, 7, w, FontSpec(12, true), 6));
    s.add(centrada(t.nome, 13, w, FontSpec(12, true), 6));
    s.add(centrada(t.registro, 19, w, FontSpec(12, true), 6));
    // The whole list is one wrapped element with a line break between entries, set in by 10 on
    // each side.
    report::Element memo = report::Text(t.anexos.join(QChar('\n')), {10, 28, w - 20, 5}, FontSpec(10));
    memo.wrap = true;
    s.add(memo);
    report::Band& f = l.pageFooter;
    f.add(centrada(t.titulo1, 0, w, titulo, 8));
    f.add(centrada(t.titulo2, 9, w, titulo, 8));
    f.height = 18;
    return l;
}

// The list opens with a heading and an empty line, and the chosen function gets that same list to
// add its entries to. Type 1 selects the total annexes and 3 those of both kinds; any other value,
// even an unknown one, selects the partial ones.
QStringList linhasAnexos(int tipo) {
    QStringList linhas = {QStringLiteral("ANEXOS DESTA DIVISÃO:"), QString()};
    if (tipo == 1)
        ListaAnexosAntTotal(linhas, 0, 0);
    else if (tipo == 3)
        ListaAnexosAntAmbas(linhas, 0, 0);
    else
        ListaAnexosAntParcial(linhas, 0, 0);
    return linhas;
}

// Used by the taxpayer's copy and by the single copy, so a document is described in the same words
// on both.
QString identificacao(const TInfCadAiNfTe& a) {
    return a.TextoTipo() + QStringLiteral(" ") + a.NUMERO + QStringLiteral(", Lavrado em ") + a.DATA_LAVRATURA;
}

}  // namespace

// a and c refer into anexo, which is this method's own copy, so they stay valid until it returns.
// The state registration is a number here and has to be turned into text.
void TFrRelatorios2::ImprimeDivisoriaAnexoAntec(TInfAnexoProcAntec anexo) {
    const TInfCadAiNfTe& a = anexo.AiNfTe;
    const TInfCadContrib& c = a.AcaoFiscal.Contrib;
    TextosDivisoria t;
    t.titulo1 = anexo.Titulo1;
    t.titulo2 = anexo.Titulo2;
    t.processo = a.TextoTipo() + QStringLiteral(" ") + a.NUMERO + QStringLiteral(" de ") + a.DATA_LAVRATURA;
    t.nome = QStringLiteral("NOME: ") + c.NOME;
    t.registro = QStringLiteral("CNPJ: ") + c.CNPJ + QStringLiteral("     /     INSCRIÇÃO ESTADUAL: ") +
                 QString::number(c.INSCRICAO);
    t.anexos = linhasAnexos(anexo.TipoAntecipacao);
    t.orientacao = anexo.Orientacao;
    QuickRep1 = divisoriaAnexo(t);
    relatorios::VisualizaDocumento(QuickRep1);
}

// Fills the same page from an establishment instead of a document, with Exercicio as the second
// title. It also stores the result in QuickRep1, so each kind of divider replaces the other's last
// layout.
void TFrRelatorios2::ImprimeDivisoriaAnexo(TInfDivAnexoRels divisoria) {
    TextosDivisoria t;
    t.titulo1 = divisoria.Titulo;
    t.titulo2 = divisoria.Exercicio;
    t.nome = QStringLiteral("NOME: ") + divisoria.Estab.Empresa.nome;
    t.registro = QStringLiteral("CNPJ: ") + divisoria.Estab.CNPJ + QStringLiteral("     /     INSCRIÇÃO ESTADUAL: ") +
                 divisoria.Estab.INSCRICAOESTADUAL;
    t.anexos = linhasAnexos(divisoria.TipoDivis);
    t.orientacao = divisoria.Orientacao;
    QuickRep1 = divisoriaAnexo(t);
    relatorios::VisualizaDocumento(QuickRep1);
}

void TFrRelatorios2::ImprimeDivisoriaAnexosProcesso(TInfCadDivisoriaAnexos divisoria, TInfCadAiNfTe aiNfTe) {
    const TInfCadContrib& c = aiNfTe.AcaoFiscal.Contrib;
    report::Layout l;
    l.name = QStringLiteral("Divisória de anexos do processo");
    l.page.orientation = orientacao(divisoria.TIPO_PAGINA);
    const double w = larguraUtil(l);
    const FontSpec topo(12, true);
    report::Band& b = l.title;
    b.add(centrada(aiNfTe.TextoTipo() + QStringLiteral(" ") + aiNfTe.NUMERO, 0, w, topo, 6));
    b.add(centrada(QStringLiteral("NOME: ") + c.NOME, 6, w, topo, 6));
    b.add(centrada(QStringLiteral("CNPJ: ") + c.CNPJ, 12, w, topo, 6));
    b.add(centrada(QStringLiteral("INSCRIÇÃO: ") + QString::number(c.INSCRICAO), 18, w, topo, 6));
    b.add(centrada(QStringLiteral("DIVISÓRIA DE ANEXOS DO PROCESSO"), 60, w, FontSpec(24, true), 10));
    b.add(centrada(divisoria.TITULO, 85, w, FontSpec(20, true), 9));
    b.add(centrada(divisoria.DESCRICAO, 110, w, FontSpec(20, true), 9));
    QuickRep7 = l;
    relatorios::VisualizaDocumento(QuickRep7);
}

namespace {

// Both copies are built here. When segunda is empty, its line stays blank and the rest keeps its
// position.
report::Layout viaContribuinte(const QString& segunda, const QStringList& documentos, const TInfCadContrib& c) {
    report::Layout l;
    l.name = QStringLiteral("Via do contribuinte");
    l.page.paper = report::Paper::Letter;
    const double w = larguraUtil(l);
    l.title.add(centrada(QStringLiteral("VIA DO CONTRIBUINTE"), 10, w, FontSpec(48), 18));
    l.title.add(centrada(segunda, 50, w, FontSpec(36, true), 14));
    l.title.height = 90;
    report::Element memo = report::Text(documentos.join(QChar('\n')), {0, 0, w, 6}, FontSpec(14, true));
    memo.wrap = true;
    l.detail.add(memo);
    l.summary.add(report::Text(c.NOME, {0, 10, w, 5}, FontSpec(12, true)));
    l.summary.add(report::Text(QStringLiteral("Inscrição Estadual ") + QString::number(c.INSCRICAO), {0, 16, w, 5},
                               FontSpec(12, true)));
    l.summary.add(report::Text(QStringLiteral("CNPJ ") + c.CNPJ, {0, 22, w, 5}, FontSpec(12, true)));
    return l;
}

}  // namespace

void TFrRelatorios2::ImprimeViaContribuinte(TInfCadAiNfTe aiNfTe) {
    QuickRep19 = viaContribuinte(QString(), {identificacao(aiNfTe)}, aiNfTe.AcaoFiscal.Contrib);
    relatorios::VisualizaDocumento(QuickRep19);
}

void TFrRelatorios2::ImprimeCopiaUnicaAutos(const QList<TInfCadAiNfTe>& lista) {
    // This check has to come first: lista.last() below needs at least one entry. Returning here
    // also leaves QuickRep19 unchanged.
    if (lista.isEmpty()) {
        Rotinasgerais::Aviso(QStringLiteral("NENHUM AUTO, NOTIFICAÇÃO OU TERMO NA LISTA: NADA A IMPRIMIR NA CÓPIA ÚNICA"));
        return;
    }
    QStringList documentos;
    for (const TInfCadAiNfTe& a : lista) documentos << identificacao(a);
    // The name and registrations come from the last entry alone, so the list should hold documents
    // of one taxpayer. With three documents, three lines print above the data of the third.
    QuickRep19 = viaContribuinte(QStringLiteral("COPIA ÚNICA PARA PROCESSOS"), documentos,
                                 lista.last().AcaoFiscal.Contrib);
    relatorios::VisualizaDocumento(QuickRep19);
}

void TFrRelatorios2::ImprimeDteNaoCadastrado(const QString& cnpj) {
    const TInfEstab_2 estab = dmarquivosapl ? dmarquivosapl->ObtemEmpEstab_2_ViaCnpj(cnpj) : TInfEstab_2();
    // The test comes before any layout work, so a failed lookup ends in the notice and QuickRep10
    // keeps its former content.
    if (!estab.ok) {
        Rotinasgerais::Aviso(QStringLiteral("ESTABELECIMENTO NÃO ENCONTRADO PARA O CNPJ ") + cnpj);
        return;
    }
    report::Layout l;
    l.name = QStringLiteral("DTE não cadastrado");
    l.page.paper = report::Paper::Letter;
    const double w = larguraUtil(l);
    l.title.add(centrada(QStringLiteral("DTE NÃO CADASTRADO"), 20, w, FontSpec(48, true), 18));
    l.title.add(centrada(QStringLiteral("NOME: ") + estab.Empresa.nome, 80, w, FontSpec(12, true), 6));
    l.title.add(centrada(QStringLiteral("CNPJ: ") + estab.CNPJ, 88, w, FontSpec(12, true), 6));
    l.title.add(centrada(QStringLiteral("ENDEREÇO: ") + estab.TextoEndereco(), 96, w, FontSpec(12, true), 6));
    QuickRep10 = l;
    relatorios::VisualizaDocumento(QuickRep10);
}

void TFrRelatorios2::ImprimeTextoLivre(const QStringList& linhas) {
    report::Layout l;
    l.name = QStringLiteral("Texto livre");
    l.page.paper = report::Paper::Letter;
    // All lines become a single rich text element. An empty list gives an empty text, and the
    // preview still opens.
    l.detail.add(report::RichText(relatorios::TextoRico(linhas.join(QChar('\n'))), {0, 0, larguraUtil(l), 6},
                                  FontSpec(12)));
    QuickRep18 = l;
    relatorios::VisualizaDocumento(QuickRep18);
}

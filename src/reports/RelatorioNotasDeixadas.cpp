/*
 * Reports the notes a calculation left out, together with notes from outside the period that it
 * counted. A NotasDeixadas value is turned into a summary sentence, a row source and a layout,
 * which the generator combines into pages. Those pages are either appended to another report's
 * document or previewed alone. The panel shows the same sentence in a window and opens the list
 * from its button. The column table drives both rows and layout, so the two must change together.
 */
#include "reports/RelatorioNotasDeixadas.h"

#include "common/ProtegeJanela.h"
#include "report/Generator.h"
#include "report/Preview.h"
#include "reports/RelatoriosComum.h"
#include "text/TextoNaJanela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace relatorios {

namespace {

using report::Align;
using report::FontSpec;

QString Quantidade(const fb::Decimal& d) { return fb::Value(d).toString(); }

// What the lines are, in the plural: "notas de entrada", "pagamentos de notas de entrada".
QString Linhas(const NotasDeixadas& d) {
    return (d.dePagamentos ? QStringLiteral("pagamentos de notas de ") : QStringLiteral("notas de ")) + d.especie;
}

// The calculation's name is pasted straight after "FORA ", here and in the summary sentence, so
// d.calculo has to bring its own preposition.
QString Titulo(const NotasDeixadas& d) { return Linhas(d).toUpper() + QStringLiteral(" FORA ") + d.calculo.toUpper(); }

// A column of the list: heading, field, share of the width, alignment.
struct ColunaLista {
    const char* titulo;
    const char* campo;
    // A relative weight, not a percentage: LayoutNotasDeixadas divides it by the sum of the
    // columns shown.
    double parte;
    Align alinhamento;
    // Marks the amount column, which gets the amount format, is summed and is not wrapped.
    bool valor;
};

// The order is also that of the values pushed in LinhasNotasDeixadas; a column added or moved here
// must be added or moved there too, or values land under the wrong names. The weights add up to
// 147, or 141 when the payment column is hidden.
const ColunaLista kColunas[] = {
    {"Nota", "NOTA", 5, Align::Left, false},
    {"Pagamento", "PAGAMENTO", 6, Align::Left, false},  // only in a list of payments
    {"Número", "NUMERO", 6, Align::Left, false},
    {"Chave NF-e", "CHAVE", 30, Align::Left, false},
    {nullptr, "REMETENTE", 20, Align::Left, false},  // the list's rotuloParte
    {"CNPJ", "CNPJ", 12, Align::Left, false},
    {"UF", "UF", 3, Align::Left, false},
    {"Emissão", "EMISSAO", 7, Align::Left, false},
    {nullptr, "ENTRADA", 7, Align::Left, false},  // the list's rotuloData
    {"Ítens", "ITENS", 4, Align::Right, false},
    {"Quantidade", "QUANTIDADE", 8, Align::Right, false},
    {"Valor", "VALOR", 9, Align::Right, true},
    {"Motivo", "MOTIVO", 30, Align::Left, false},
};

// The two groups of the list: the notes left out, then those of other
// periods the figure counts.
QString GrupoDeixadas() { return QStringLiteral("NOTAS DO PERÍODO DEIXADAS DE FORA"); }
QString GrupoDeFora(const NotasDeixadas& d) {
    return QStringLiteral("NOTAS DE FORA DO ") + d.nomePeriodo.toUpper() + QStringLiteral(" CONTADAS");
}

// "(<rotulo> <amount>[; <quantity> unidades]): <count> <reason>; ..."
QString Detalhe(const NotasDeixadas& d, const fb::Decimal& valor, const fb::Decimal& quantidade,
                const std::vector<std::pair<QString, int>>& porMotivo) {
    // Pairs such as ("a", 3) and ("b", 2) become "3 a; 2 b".
    QStringList motivos;
    for (const auto& [motivo, n] : porMotivo) motivos << QString::number(n) + QLatin1Char(' ') + motivo;
    return QStringLiteral(" (") + d.rotuloValor.toLower() + QLatin1Char(' ') + FormataValorExato(valor) +
           (d.comQuantidade ? QStringLiteral("; ") + Quantidade(quantidade) + QStringLiteral(" unidades") : QString()) +
           QStringLiteral("): ") + motivos.join(QStringLiteral("; "));
}

}  // namespace

QString ResumoNotasDeixadas(const NotasDeixadas& d) {
    const QString deNotas = QStringLiteral(" nota(s) de ") + d.especie;
    const QString nenhuma = d.dePagamentos ? QStringLiteral("Nenhum pagamento de nota de ") + d.especie
                                           : QStringLiteral("Nenhuma nota de ") + d.especie;
    const QString deLinhas = d.dePagamentos ? QStringLiteral(" pagamento(s) de nota de ") + d.especie : deNotas;
    // The sentence for an empty list already ends in a full stop, while the other ends in its last
    // reason without one. That is why the part about other periods is joined with a plain space in
    // the first case and with ". " in the second.
    QString r = d.Vazia() ? nenhuma + QStringLiteral(" ficou fora ") + d.calculo + QLatin1Char('.')
                          : QString::number(d.Quantidade()) + deLinhas + QStringLiteral(" fora ") + d.calculo +
                                Detalhe(d, d.valor, d.quantidade, d.Motivos());
    // The notes of other periods the figure counts, so that the figure, the
    // notes left out and these make up the period's notes.
    if (!d.deFora.empty())
        r += (d.Vazia() ? QStringLiteral(" ") : QStringLiteral(". ")) + QString::number(int(d.deFora.size())) + deNotas +
             QStringLiteral(" de fora do ") + d.nomePeriodo + QStringLiteral(" contada(s)") +
             Detalhe(d, d.valorDeFora, d.quantidadeDeFora, d.MotivosDeFora());
    return r;
}

// Builds rows for both groups in one source. The payment value is always present, even when the
// layout hides its column, so the rows have a single shape.
std::unique_ptr<report::RowSource> LinhasNotasDeixadas(const NotasDeixadas& d) {
    QStringList colunas;
    for (const ColunaLista& c : kColunas) colunas << QLatin1String(c.campo);
    colunas << QStringLiteral("GRUPO");
    std::vector<std::vector<fb::Value>> linhas;
    // An invalid date becomes a default fb::Value instead of being passed on as a date.
    auto data = [](const QDate& dia) { return dia.isValid() ? fb::Value(dia) : fb::Value(); };
    auto acrescenta = [&](const std::vector<NotaDeixada>& notas, const QString& grupo) {
        // Fourteen values per row: the thirteen columns of kColunas in order, then the group text.
        for (const NotaDeixada& n : notas)
            linhas.push_back({fb::Value(n.codigoNota), fb::Value(n.pagamento), fb::Value(n.numero), fb::Value(n.chave), fb::Value(n.remetente),
                              fb::Value(n.cnpj), fb::Value(n.uf), data(n.emissao), data(n.entrada),
                              fb::Value(int64_t(n.itens)), fb::Value(n.quantidade), fb::Value(n.valor),
                              fb::Value(n.motivo), fb::Value(grupo)});
    };
    // Each group is added as one unbroken run, because the layout groups on the GRUPO column;
    // mixed rows would split a group into several headings and partial totals.
    acrescenta(d.notas, GrupoDeixadas());
    acrescenta(d.deFora, GrupoDeFora(d));
    return report::ListSource(colunas, std::move(linhas));
}

// Describes the list for the given paper, scaling the columns to its content width. The second
// part of the list, with group headings and subtotals, is laid out only when notes from outside
// the period were counted.
report::Layout LayoutNotasDeixadas(const NotasDeixadas& d, const report::PageSetup& papel) {
    report::Layout l;
    l.name = QStringLiteral("Notas de ") + d.especie + QStringLiteral(" fora do cálculo");
    l.page = papel;
    const double largura = l.page.content().width();
    const FontSpec dados(7), titulo(7, true);

    const double y = CabecalhoPadrao(l.pageHeader, 0, largura);
    l.pageHeader.add(report::Text(Titulo(d), QRectF(0, y + 1, largura, 5), FontSpec(9, true), Align::Center));
    // The title starts 1 mm below the standard heading and is 5 mm high, so this leaves 1 mm
    // beneath it.
    l.pageHeader.height = y + 7;

    // Used by both the summing loop and the placing loop: if they disagreed, the columns would no
    // longer fill the width exactly.
    auto mostrada = [&d](const ColunaLista& c) { return d.dePagamentos || qstrcmp(c.campo, "PAGAMENTO") != 0; };
    double total = 0;
    for (const ColunaLista& c : kColunas)
        if (mostrada(c)) total += c.parte;
    double x = 0;
    for (const ColunaLista& c : kColunas) {
        if (!mostrada(c)) continue;
        // For a width of 282 mm and no payment column, one unit is 282 / 141 = 2 mm, so the access
        // key with weight 30 gets 60 mm. The element itself is 59 mm, the last millimetre being
        // the gap to the next column.
        const double w = largura * c.parte / total;
        // Three headings depend on the list. The two with a null title in the table must be caught
        // here before the fallback converts c.titulo.
        const QString cab = qstrcmp(c.campo, "VALOR") == 0       ? d.rotuloValor
                            : qstrcmp(c.campo, "REMETENTE") == 0 ? d.rotuloParte
                            : qstrcmp(c.campo, "ENTRADA") == 0   ? d.rotuloData
                                                                 : QString::fromUtf8(c.titulo);
        l.columnHeader.add(report::Text(cab, QRectF(x, 0, w - 1, 4), titulo, c.alinhamento));
        // The limit of 12 lets the key, the sender, the CNPJ and the reason wrap; the narrower
        // left-aligned columns stay on one line.
        report::Element e = report::Field(QLatin1String(c.campo), QRectF(x, 0, w - 1, 4), dados, c.alinhamento);
        // The long texts wrap inside their columns.
        e.wrap = !c.valor && c.alinhamento == Align::Left && c.parte >= 12;
        if (c.valor) {
            e.format = FormatoValor();
            e.sumInto = {QStringLiteral("VALOR")};
        }
        l.detail.add(e);
        x += w;
    }
    l.columnHeader.height = 5;
    l.detail.height = 4;
    l.addTotal(QStringLiteral("VALOR"), report::Scope::Report);
    // With notes of other periods counted the list has two parts, each with
    // its heading and its amount.
    if (!d.deFora.empty()) {
        report::Group g;
        g.column = QStringLiteral("GRUPO");
        g.header.add(report::Field(QStringLiteral("GRUPO"), QRectF(0, 1, largura, 4), FontSpec(8, true)));
        g.header.height = 6;
        g.footer.add(report::Text(QStringLiteral("Total"), QRectF(0, 0.5, largura / 2, 4), titulo));
        g.footer.add(report::Total(QStringLiteral("VALOR_GRUPO"), QRectF(largura / 2, 0.5, largura / 2 - 1, 4), titulo))
            .format = FormatoValor();
        g.footer.height = 6;
        l.groups.push_back(std::move(g));
        // Level 0 is the group just pushed, the only one in this layout. The subtotal has its own
        // name because VALOR runs over the whole report.
        l.addTotal(QStringLiteral("VALOR_GRUPO"), report::Scope::Group, 0);
        // The detail fields already exist at this point, so the amount field is found again by its
        // column and made to feed the subtotal too. Doing it only here keeps a list without groups
        // from adding to a total that was never declared.
        for (report::Element& e : l.detail.elements)
            if (e.column == QLatin1String("VALOR")) e.sumInto << QStringLiteral("VALOR_GRUPO");
    }

    // The same sentence the panel shows, so window and paper agree. It can list many reasons,
    // hence the wrapping below.
    const QString resumo = ResumoNotasDeixadas(d);
    l.summary.add(report::Line(QPointF(0, 0.5), QPointF(largura, 0.5)));
    l.summary.add(report::Text(resumo, QRectF(0, 1.5, largura, 4), FontSpec(8, true))).wrap = true;
    l.summary.height = 7;

    // The last 30 mm of the line are kept for the page number.
    l.pageFooter.add(report::Text(LinhaAuditor(), QRectF(0, 1, largura - 30, 4), FontSpec(7)));
    l.pageFooter.add(report::PageNumber(QStringLiteral("Página %1 de %2"), QRectF(largura - 30, 1, 30, 4), FontSpec(7)));
    l.pageFooter.height = 6;
    return l;
}

// Adds the list to the end of a finished report, on that report's own page setup. With no notes at
// all the document is left as it is, without an empty page.
void AnexaNotasDeixadas(report::Document& doc, const NotasDeixadas& d) {
    if (d.SemNotas()) return;
    auto linhas = LinhasNotasDeixadas(d);
    // A document with a store has its list pages written there by the generator, so only the
    // diagnostics are carried over. Otherwise the list is generated in memory and its pages are
    // moved into doc.
    if (doc.store) {
        // After the report's pages in its store, numbered on their own.
        const report::Document lista = report::GenerateStored(LayoutNotasDeixadas(d, doc.setup), *linhas, doc.store);
        doc.diagnostics << lista.diagnostics;
        return;
    }
    report::Document lista = report::Generate(LayoutNotasDeixadas(d, doc.setup), *linhas);
    for (report::Page& p : lista.pages) doc.pages.push_back(std::move(p));
    doc.diagnostics << lista.diagnostics;
}

void VisualizaComNotasDeixadas(const report::Layout& l, report::RowSource& linhas, const NotasDeixadas& d) {
    // The report's pages go to a store as they are laid out: a survey of
    // millions of items holds one page at a time.
    report::Document doc = report::GenerateStored(l, linhas);
    // Has to come before Show, so that the preview receives the report with its list already
    // attached.
    AnexaNotasDeixadas(doc, d);
    report::previews().Show(doc);
}

// Shows the list by itself. There is no report to take the paper from, so it is set here to A4
// landscape.
void VisualizaNotasDeixadas(const NotasDeixadas& d) {
    report::PageSetup papel;
    papel.paper = report::Paper::A4;
    papel.orientation = report::Orientation::Landscape;
    auto linhas = LinhasNotasDeixadas(d);
    const report::Document doc = report::Generate(LayoutNotasDeixadas(d, papel), *linhas);
    report::previews().Show(doc);
}

// ================================================================== panel

PainelNotasDeixadas::PainelNotasDeixadas(QWidget* pai, const QString& nome) : QWidget(pai) {
    setObjectName(nome);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    texto_ = new QLabel(this);
    texto_->setObjectName(nome + QStringLiteral("Texto"));
    texto_->setWordWrap(true);
    texto_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lista_ = new QPushButton(QStringLiteral("Notas fora"), this);
    lista_->setObjectName(nome + QStringLiteral("Lista"));
    lista_->setToolTip(QStringLiteral("lista das notas de entrada que este cálculo deixou de fora, com o motivo"));
    l->addWidget(texto_, 1);
    l->addWidget(lista_);
    // Needs both child widgets, so it comes after their creation; it leaves the panel hidden until
    // Mostra is called.
    Limpa();
    // The handler reads notas_ at the click, so the button opens the list last given to Mostra,
    // not the one present when the panel was built.
    connect(lista_, &QPushButton::clicked, this, [this] { janela::Protege([this] { VisualizaNotasDeixadas(notas_); }); });
}

void PainelNotasDeixadas::Mostra(NotasDeixadas d) {
    // From here on d has been moved from; everything below must read notas_.
    notas_ = std::move(d);
    texto_->setText(text::TextoParaJanela(ResumoNotasDeixadas(notas_)));
    lista_->setToolTip(text::TextoParaJanela(
        QStringLiteral("lista ") + (notas_.dePagamentos ? QStringLiteral("dos ") : QStringLiteral("das ")) +
        Linhas(notas_) + QStringLiteral(" que este cálculo deixou de fora") +
        (notas_.deFora.empty() ? QString() : QStringLiteral(" e das de fora do período que contou")) +
        QStringLiteral(", com o motivo")));
    // A list with notes stands out; an empty one is said plainly.
    texto_->setStyleSheet(notas_.SemNotas() ? QString() : QStringLiteral("color: #a00000; font-weight: bold"));
    // Enabled even when nothing was left out but notes of other periods were counted, since those
    // are listed as well.
    lista_->setEnabled(!notas_.SemNotas());
    setVisible(true);
}

// Drops the stored notes along with the text, so an old list cannot be opened after a new
// calculation starts. The style and tooltip stay as they were, since Mostra sets both again before
// the panel reappears.
void PainelNotasDeixadas::Limpa() {
    notas_ = NotasDeixadas();
    texto_->clear();
    lista_->setEnabled(false);
    setVisible(false);
}

}  // namespace relatorios

/*
 * Turns one table of ColunaAnt entries into the matching parts of a report layout: headings,
 * detail fields, declared totals and rows of totals. The parts find each other through the names
 * built by NomeTotal, so the same table and set names must go to MontaColunasAnt, DeclaraTotais
 * and LinhaTotais. The remaining functions serve the handlers that run per row: exact decimal
 * arithmetic, dates, and the note behind a row.
 */
#include "reports/AntecipacaoComum.h"

#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfNotas.h"
#include "reports/RelatoriosComum.h"

namespace relatorios::antecipacao {

using report::Align;
using report::FontSpec;

QString NomeTotal(const QString& conjunto, int indice) { return conjunto + QString::number(indice); }

void MontaColunasAnt(report::Layout& l, const std::vector<ColunaAnt>& colunas, const QStringList& conjuntos,
                     double topoTitulos, const FontSpec& fonteTitulo, const FontSpec& fonteDados,
                     double alturaDetalhe) {
    // The band only grows, so a taller height set earlier by the caller is kept.
    l.detail.height = std::max(l.detail.height, alturaDetalhe);
    for (const ColunaAnt& c : colunas) {
        report::Element t = report::Text(c.titulo, {c.esquerda, topoTitulos, c.largura, 3}, fonteTitulo, c.alinhamento);
        t.wrap = true;
        t.name = c.titulo;
        l.columnHeader.add(t);
        report::Element e = report::Field(c.campo, {c.esquerda, 0, c.largura, alturaDetalhe}, fonteDados, c.alinhamento);
        e.name = c.titulo;
        e.compute = c.calcula;
        e.handler = c.texto;
        if (c.regra != Regra::Simples) e.format = FormatoValor();
        // With sets "A" and "B" and indice 3, the value is added to A3 and B3. Each of these names
        // also has to be declared through DeclaraTotais.
        if (c.regra == Regra::Soma)
            for (const QString& conjunto : conjuntos) e.sumInto << NomeTotal(conjunto, c.indice);
        l.detail.add(e);
    }
}

void DeclaraTotais(report::Layout& l, const std::vector<ColunaAnt>& colunas, const QString& conjunto,
                   report::Scope escopo, int nivel) {
    for (const ColunaAnt& c : colunas)
        if (c.regra == Regra::Soma) l.addTotal(NomeTotal(conjunto, c.indice), escopo, nivel);
}

void LinhaTotais(report::Band& b, const std::vector<ColunaAnt>& colunas, const QString& conjunto, double topo,
                 const FontSpec& fonte, report::BandCondition printIf) {
    for (const ColunaAnt& c : colunas) {
        // Columns without a sum leave a gap, as each total sits at the left edge and width of its
        // own column.
        if (c.regra != Regra::Soma) continue;
        report::Element t = report::Total(NomeTotal(conjunto, c.indice), {c.esquerda, topo, c.largura, 3.5}, fonte);
        t.format = FormatoValor();
        t.printIf = printIf;
        t.name = QStringLiteral("total ") + c.titulo;
        b.add(t);
    }
    b.height = std::max(b.height, topo + 3.5);
}

double BlocoContribuinteAnt(report::Band& b, double x, double topo, double largura, bool comEndereco) {
    const FontSpec rotulo(7, true), dado(7);
    const std::pair<QString, QString (*)()> linhas[] = {
        {QStringLiteral("NOME:"), NomeEmpresaServico},
        {QStringLiteral("INSC.EST.:"), InscricaoEstabServico},
        {QStringLiteral("CNPJ:"), CnpjEstabServico},
        {QStringLiteral("ENDEREÇO:"), EnderecoEstabServico},
    };
    // The address is last in the table, so leaving it out just shortens the loop: three lines take
    // 11.4 mm, four take 15.2 mm.
    const int n = comEndereco ? 4 : 3;
    for (int i = 0; i < n; ++i) {
        const double y = topo + i * 3.8;
        b.add(report::Text(linhas[i].first, {x, y, 17, 3.5}, rotulo));
        // The function pointer is copied into the handler because linhas is a local array, gone
        // once this function returns; the text is fetched when the handler runs.
        auto* valor = linhas[i].second;
        b.add(report::Handler([valor](const report::PrintContext&) { return valor(); },
                              {x + 17, y, largura - 17, 3.5}, dado));
    }
    b.height = std::max(b.height, topo + n * 3.8);
    return n * 3.8;
}

fb::Decimal ValorExato(const report::PrintContext& c, const QString& coluna) {
    fb::Decimal d;
    if (!report::AmountOf(c.value(coluna), coluna, c.row().number(), d)) return fb::Decimal{0, 0};
    return d;
}

// The sign is turned on the raw value and the scale kept: 2.50 held as 250 at scale -2 becomes
// -250 at scale -2.
fb::Decimal Subtrai(fb::Decimal a, fb::Decimal b) { return report::AddExact(a, fb::Decimal{-b.value, b.scale}); }

fb::Value ValorDe(fb::Decimal d) { return fb::Value(fb::Value::Storage(d)); }

// A scale below -2 means more than two decimals. Coarser values pass unchanged, so 15 at scale -1
// is not padded to 150 at scale -2.
fb::Decimal DuasCasas(fb::Decimal d) { return d.scale < -2 ? d.rescaled(-2) : d; }

QString Formata(fb::Decimal d) { return FormataValorExato(d); }

int AnoDaDataRel(const report::PrintContext& c, const QString& data) {
    try {
        return Rotinasgerais::AnoDaData(data);
    } catch (const std::exception&) {
        c.note(QStringLiteral("erro função Year( ") + data + QStringLiteral(" )"));
        return -1;
    }
}

QString MesAnoRel(const report::PrintContext& c, const QString& data) {
    return Rotinasgerais::IntComZeros(Rotinasgerais::MesDaData(data), 2) + QStringLiteral("/") +
           Rotinasgerais::Str(AnoDaDataRel(c, data));
}

void LeNotaDaLinha(const report::PrintContext& c, TInfCadNotaEnt& nota) {
    // Cleared before anything else, so that without the query module the note of an earlier row
    // does not linger in the caller's record.
    nota = TInfCadNotaEnt();
    if (!dmarquivos) return;
    nota = dmarquivos->Aud_ObtemCadNotaEnt(c.text(QStringLiteral("V_CODIGONOTA")));
}

QString Aspas(const QString& texto) { return QStringLiteral("\"") + texto + QStringLiteral("\""); }

}  // namespace relatorios::antecipacao

/*
 * Builds the numbered item list and the fixed wording of an intimation paper, then lays both out
 * as a previewed report. A caller starts the list with Inicia, adds lines one at a time, composes
 * the body with one of the two text functions and passes everything to ImprimeTermoIntimacao. That
 * function fills the page header, title, detail and page footer bands of one layout and feeds the
 * two columns to it as rows. Positions within a band are written out by hand, so moving one
 * element usually means moving its neighbours and the band height.
 */
#include "reports/TermosIntimacao.h"

#include "common/Rotinasgerais.h"
#include "report/Generator.h"
#include "report/Layout.h"
#include "reports/CabecalhoTermos.h"
#include "reports/RelatoriosComum.h"

#include <algorithm>

namespace relatorios {

using report::Align;
using report::FontSpec;

// Restarts the texts, the running number and both column counters together; AcrescentaLinha picks
// the column from the counters, so they have to go back to zero along with the lists.
void ListaTermo::Inicia(int primeiroNumero) {
    primeira.clear();
    segunda.clear();
    NumeroItem = primeiroNumero;
    LinhasColuna1 = 0;
    LinhasColuna2 = 0;
}

void ListaTermo::AcrescentaLinha(const QString& texto) {
    const QString linha = Rotinasgerais::IntComZeros(NumeroItem, 2) + QStringLiteral(" - ") + texto;
    ++NumeroItem;
    // The counter decides the column, not the size of primeira, so text put straight into the
    // public lists would not be counted. After Inicia(1), call 23 writes "23 - ..." on the left
    // and call 24 writes "24 - ..." on the right.
    if (LinhasColuna1 < kLinhasPrimeiraColuna) {
        primeira << linha;
        ++LinhasColuna1;
    } else {
        segunda << linha;
        ++LinhasColuna2;
    }
}

QString TextoIntimacaoAuditoria(const TParRelIntima& par) {
    // No part is conditional: an empty Periodo still prints "relativa ao período , sob pena", so
    // the caller has to fill the term, its unit and the period beforehand.
    return QStringLiteral("Pela presente, fica o contribuinte acima identificado, ") +
           QStringLiteral("INTIMADO a apresentar, ") + QStringLiteral("no prazo máximo de ") + par.PrazoQuant +
           QLatin1Char(' ') + par.PrazoUnidade + QStringLiteral(", ") +
           QStringLiteral("a contar do recebimento desta, a documentação abaixo indicada, ") +
           QStringLiteral("relativa ao período ") + par.Periodo + QStringLiteral(", ") +
           QStringLiteral("sob pena multa, arbitramento e cancelamento de sua inscrição na forma regulamentar.");
}

QString TextoArrecadacaoAuditoria(const QString& periodo) {
    return QStringLiteral("Em atendimento a intimação, o contribuinte acima identificado ") +
           QStringLiteral("apresenta, nesta data/hota, a documentação abaixo indicada relativa a0(s) período(s) ") + periodo;
}

void ImprimeTermoIntimacao(const QString& titulo, const QString& corpo, const ListaTermo& lista,
                           const TParRelIntima& par, const QString& bloco) {
    const CabecalhoTermos cab = LeCabecalhoTermos();
    report::Layout l;
    l.name = titulo;
    const double largura = l.page.content().width();

    report::Band& h = l.pageHeader;
    double esquerda = 0;
    // Without an emblem the heading lines take the full width; with one they start at 22, clear of
    // the 20-wide picture.
    if (!cab.emblema.isNull()) {
        h.add(report::Image(cab.emblema, {0, 0, 20, 20}, true, QStringLiteral("emblema")));
        esquerda = 22;
    }
    // The vertical place comes from the index, so an empty heading line keeps its blank slot and
    // the later ones do not move up. Five lines end at 22.5, inside the band height of 24.
    for (int i = 0; i < cab.linhas.size(); ++i)
        if (!cab.linhas[i].isEmpty())
            h.add(report::Text(cab.linhas[i], {esquerda, i * 4.5, largura - esquerda, 4.5}, FontSpec(9, true), Align::Center));
    h.height = 24;
    h.enabled = true;

    // Title, identification and text, once; the text grows its band.
    report::Band& t = l.title;
    t.add(report::Text(titulo, {0, 0, largura, 6}, FontSpec(12, true), Align::Center));
    t.add(report::Frame({0, 8, largura, 5}));
    t.add(report::Text(QStringLiteral("IDENTIFICAÇÃO DA INTIMADA"), {2, 8.5, largura - 4, 4}, FontSpec(9, true)));
    t.add(report::Text(QStringLiteral("Nome / Razão Social"), {2, 14, 60, 4}, FontSpec(7)));
    t.add(report::Text(par.Nome, {2, 17.5, largura - 4, 4.5}, FontSpec(9)));
    const struct {
        const char* rotulo;
        QString valor;
        // The boxes touch: each x is the previous x plus its width (0+45, 45+50, 95+75), and the
        // last box takes whatever width remains after 170.
        double x, w;
    } caixas[] = {{"Inscrição Estadual", par.Inscricao, 0, 45},
                  {"CNPJ", par.Cnpj, 45, 50},
                  {"Município", par.Municipio, 95, 75},
                  {"UF", par.Uf, 170, largura - 170}};
    for (const auto& k : caixas) {
        t.add(report::Frame({k.x, 23, k.w, 9}));
        t.add(report::Text(QString::fromUtf8(k.rotulo), {k.x + 1, 23.5, k.w - 2, 3.5}, FontSpec(7)));
        t.add(report::Text(k.valor, {k.x + 1, 27, k.w - 2, 4.5}, FontSpec(9)));
    }
    t.add(report::Text(QStringLiteral("Enderêço"), {2, 33, 20, 4}, FontSpec(7)));
    t.add(report::Text(par.Endereco, {2, 36.5, largura - 4, 4.5}, FontSpec(9)));
    report::Element texto = report::Text(corpo, {2, 43, largura - 4, 4.5}, FontSpec(9));
    texto.wrap = true;
    t.add(texto);
    t.height = 50;

    // The two columns, a row of both per line; a new page after every
    // page-full of rows.
    const qsizetype n = std::max(lista.primeira.size(), lista.segunda.size());
    std::vector<std::vector<fb::Value>> linhas;
    for (qsizetype i = 0; i < n; ++i)
        linhas.push_back({fb::Value(fb::Value::Storage(lista.primeira.value(i))),
                          fb::Value(fb::Value::Storage(lista.segunda.value(i)))});
    auto fonte = report::ListSource({QStringLiteral("ESQUERDA"), QStringLiteral("DIREITA")}, std::move(linhas));
    const double meia = largura / 2, passo = 4.5;
    report::Group pagina;
    // Row numbers count from 1 here, so the integer division gives key 0 for rows 1 to 23 and key
    // 1 from row 24. The changing key is what opens a new group, and with it a new page.
    pagina.key = [](const report::PrintContext& c) {
        return QString::number((c.row().number() - 1) / ListaTermo::kLinhasPorPagina);
    };
    pagina.header.newPageBefore = true;
    pagina.header.enabled = true;
    pagina.header.height = 0;
    // The first group also has a header; holding it back on row 1 keeps the first rows on the page
    // of the title instead of pushing them to the next one.
    pagina.header.printIf = [](const report::PrintContext& c) { return c.row().number() > 1; };
    l.groups.push_back(pagina);
    report::Band& d = l.detail;
    d.add(report::Field(QStringLiteral("ESQUERDA"), {2, 0, meia - 4, passo}, FontSpec(7)));
    d.add(report::Field(QStringLiteral("DIREITA"), {meia + 2, 0, meia - 4, passo}, FontSpec(7)));
    d.height = passo;

    report::Band& f = l.pageFooter;
    f.add(report::Frame({0, 0, largura, 5}));
    f.add(report::Text(QStringLiteral("IDENTIFICAÇÃO DOS PREPOSTOS FISCAIS"), {2, 0.5, largura - 4, 4}, FontSpec(9, true)));
    f.add(report::Text(QStringLiteral("Nome"), {2, 6, 90, 4}, FontSpec(7, true)));
    f.add(report::Text(QStringLiteral("Cadastro"), {95, 6, 30, 4}, FontSpec(7, true)));
    f.add(report::Text(QStringLiteral("Assinatura"), {128, 6, 60, 4}, FontSpec(7, true)));
    f.add(report::Text(par.Preposto1Nome, {2, 11, 90, 4.5}, FontSpec(9)));
    f.add(report::Text(par.Preposto1Matricula, {95, 11, 30, 4.5}, FontSpec(9)));
    f.add(report::Text(par.Preposto2Nome, {2, 17, 90, 4.5}, FontSpec(9)));
    f.add(report::Text(par.Preposto2Matricula, {95, 17, 30, 4.5}, FontSpec(9)));
    f.add(report::Line({0, 16}, {largura, 16}));
    f.add(report::Line({0, 22}, {largura, 22}));
    f.height = 24;
    // The taxpayer's block starts below the agents' 24 units, so the band grows to 50 only when
    // the block is wanted.
    if (!bloco.isEmpty()) {
        f.add(report::Frame({0, 25, largura, 5}));
        f.add(report::Text(bloco, {2, 25.5, largura - 4, 4}, FontSpec(9, true)));
        const char* const campos[] = {"Nome:", "Cargo:", "Data:", "Hora:", "Assinatura:"};
        // Fills two columns row by row: i = 0 and 1 stand at height 31, 2 and 3 at 37, and 4 alone
        // on the left at 43.
        for (int i = 0; i < 5; ++i)
            f.add(report::Text(QString::fromLatin1(campos[i]), {2 + (i % 2) * 95.0, 31 + (i / 2) * 6.0, 90, 4.5},
                               FontSpec(8)));
        f.height = 50;
    }
    f.enabled = true;
    // The row source belongs to this function, so the preview has to be finished with it before
    // Visualiza returns.
    Visualiza(l, *fonte);
}

}  // namespace relatorios

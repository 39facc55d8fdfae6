// The item-by-item anticipation reports of the first report window: how the
// total (report 32) and the partial (report 42) anticipation of each item of
// the audit's entry notes was computed, grouped by year, month and note,
// with a totals row per group and running totals in every page footer.
//
// Rules these layouts keep: the rows print in the dataset's own order; a
// note group is one note code (notes without an access key never merge); the
// total report groups its years and months by the emission date, the partial
// one by the base date, each the date its captions show; every amount is
// added exactly, an empty one adding nothing.

#include "reports/TFrRelatorios.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/TInfUsuario.h"
#include "reports/AntecipacaoComum.h"
#include "reports/RelatoriosComum.h"
#include "db/application/TListRelatorios.h"

using report::Align;
using report::FontSpec;
using relatorios::antecipacao::ColunaAnt;
using relatorios::antecipacao::Regra;
namespace ant = relatorios::antecipacao;

namespace {

// The fonts follow role, not size of paper: kTitulo for the column headings, kDados for the rows
// and the small notes at the page foot, kNegrito for totals rows and note captions, kGrupo for the
// year and month captions, which take it as the default of Rotulo.
const FontSpec kTitulo(5.5, true);
const FontSpec kDados(6);
const FontSpec kNegrito(6, true);
const FontSpec kGrupo(7, true);

// "Outros": everything in the item total besides the product value and the
// IPI, exact.
fb::Value Outros(const report::PrintContext& c) {
    // A total of 115.00 with an IPI of 10.00 and a product value of 100.00 leaves 5.00. Because it
    // is a plain difference, product value, IPI and this column add up to "Total Produto" on the
    // row; a total below the other two gives a negative amount.
    const fb::Decimal total = ant::ValorExato(c, QStringLiteral("C_TOTAL_PROD"));
    const fb::Decimal ipi = ant::ValorExato(c, QStringLiteral("V_IPI"));
    const fb::Decimal produto = ant::ValorExato(c, QStringLiteral("V_VALORPRODUTO"));
    return ant::ValorDe(ant::Subtrai(ant::Subtrai(total, ipi), produto));
}

// The page header both layouts share: emblem and title lines, the taxpayer
// block with the address, the program version, the catalogue title between
// the two year labels.
void Cabecalho(report::Layout& l, double w, const QString& titulo, report::TextHandler anoEsquerda,
               const QString& anoDireita) {
    // The title is given w - 200 between two labels of 100, so the page content must be wider than
    // 200 for it to have any room.
    report::Band& h = l.pageHeader;
    relatorios::CabecalhoPadrao(h, 0, 150);
    ant::BlocoContribuinteAnt(h, w - 150, 0, 150, true);
    h.add(report::Text(Geralbrevanton::VersaoAplicacao(), {w - 20, 16, 20, 3}, FontSpec(5), Align::Right));
    // The left label is a handler because its text depends on whether the dataset has a row, known
    // when the page is printed; the right one is fixed when the layout is built.
    report::Element esquerda = report::Handler(std::move(anoEsquerda), {0, 24, 100, 5}, FontSpec(8, true));
    esquerda.name = QStringLiteral("ano à esquerda");
    h.add(esquerda);
    h.add(report::Text(titulo, {100, 24, w - 200, 5}, FontSpec(10, true), Align::Center));
    h.add(report::Text(anoDireita, {w - 100, 23, 100, 6}, FontSpec(14, true), Align::Right));
    h.add(report::Line({0, 30}, {w, 30}));
    h.height = 31;
}

// "Mercadoria" over the two product columns, then the headings.
void CabecalhoColunas(report::Layout& l, const std::vector<ColunaAnt>& colunas, double w) {
    // Positions 3 and 4 are read by index, so any column list passed here must keep code and
    // description there, side by side. In the total report the heading runs from 35 to 49 + 38 =
    // 87, a width of 52; in the partial one from 34 to 79, a width of 45.
    const ColunaAnt& codigo = colunas[3];
    const ColunaAnt& descricao = colunas[4];
    l.columnHeader.add(report::Text(QStringLiteral("Mercadoria"),
                                    {codigo.esquerda, 0, descricao.esquerda + descricao.largura - codigo.esquerda, 3},
                                    kTitulo, Align::Center));
    // These are the names of the four totals sets a layout works with. The set given to Rodape and
    // the one given to DeclaraTotais have to come from the same four letters, and which level a
    // letter stands for differs between the two reports.
    ant::MontaColunasAnt(l, colunas, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
                         3, kTitulo, kDados, 3.2);
    l.columnHeader.height = 9;
    l.columnHeader.add(report::Line({0, 9}, {w, 9}));
}

// The text is worked out by the handler when the band prints, so a caption can read the current
// row or the note loaded by then. The element is returned, not added: the order in which the
// caller adds it matters where one handler loads what the next one shows.
report::Element Rotulo(report::TextHandler h, QRectF r, FontSpec f = kGrupo) {
    return report::Handler(std::move(h), r, f);
}

// A group footer: its caption and the totals of one set, cleared after it
// prints (the layer clears a group's totals after its footer).
void Rodape(report::Band& b, const std::vector<ColunaAnt>& colunas, const QString& conjunto, report::TextHandler legenda,
            double w) {
    b.add(report::Line({0, 0.2}, {w, 0.2}));
    // The caption may take 95 because no summed column starts before 126 in either layout; a
    // summed column placed further left would print over it.
    b.add(Rotulo(std::move(legenda), {0, 0.6, 95, 3.5}, kNegrito));
    ant::LinhaTotais(b, colunas, conjunto, 0.6, kNegrito);
    // This assigns the height instead of raising it. The page footers add more lines under the
    // totals and therefore set their own height after calling Rodape.
    b.height = 5;
}

}  // namespace

// Builds the layout anew on each call, keeps it in QuickRep2 and opens it over dados. The year in
// ano goes into captions and filters nothing, and no sorting is done here, so dados must already
// hold the rows of the wanted year with those of one year, month and note together.
void TFrRelatorios::ImprimeCalculosItensAntTotal(fb::Query* dados, const QString& ano) {
    ZeraTotais();
    report::Layout l;
    l.name = QStringLiteral("Cálculos por ítem da antecipação total");
    l.page.paper = report::Paper::Legal;
    l.page.orientation = report::Orientation::Landscape;
    l.page.top = 10;
    l.page.bottom = 5;
    // Read after paper, orientation and margins are set, since the content width follows from
    // them. The rules, the header blocks and the last column are all placed from w.
    const double w = l.page.content().width();

    // An entry gives heading, dataset column, left edge, width, alignment, rule and, for
    // Regra::Soma, the position of its sum in a totals set; -1 goes with a column that has none.
    // Positions must not repeat within one list. Columns leave a gap of 1: the first ends at 13
    // and the next starts at 14. The last one takes what is left of w, so widening a column means
    // moving those to its right.
    const std::vector<ColunaAnt> colunas = {
        {QStringLiteral("Cód. nota (1)"), QStringLiteral("V_CODIGONOTA"), 0, 13},
        {QStringLiteral("UF"), QStringLiteral("V_END_UF"), 14, 5, Align::Center},
        {QStringLiteral("DATA DE EMISSÃO"), QStringLiteral("V_DATAEMISSAO"), 20, 14, Align::Center},
        {QStringLiteral("CÓDIGO"), QStringLiteral("V_CODPRODSERV"), 35, 13, Align::Center},
        {QStringLiteral("DESCRIÇÃO"), QStringLiteral("V_DESCRICAO"), 49, 38},
        {QStringLiteral("CST"), QStringLiteral("V_CST"), 88, 6, Align::Center},
        {QStringLiteral("CFOP"), QStringLiteral("V_CFOP"), 95, 7, Align::Center},
        {QStringLiteral("NCM"), QStringLiteral("V_NCM"), 103, 13},
        {QStringLiteral("Unid."), QStringLiteral("V_UNIDADE"), 117, 7},
        {QStringLiteral("Quant."), QStringLiteral("V_QUANTIDADE"), 125, 10, Align::Right},
        {QStringLiteral("Valor Produto"), QStringLiteral("V_VALORPRODUTO"), 136, 15, Align::Right, Regra::Soma, 0},
        {QStringLiteral("IPI"), QStringLiteral("V_IPI"), 152, 12, Align::Right, Regra::Soma, 1},
        {QStringLiteral("Outros"), QString(), 165, 12, Align::Right, Regra::Soma, 2, Outros},
        {QStringLiteral("Total Produto"), QStringLiteral("C_TOTAL_PROD"), 178, 15, Align::Right, Regra::Soma, 3},
        {QStringLiteral("RED. BC"), QStringLiteral("C_RED_BC_ADOTADA"), 194, 9, Align::Right},
        {QStringLiteral("Tipo Mva"), QStringLiteral("C_TIPO_MVA"), 204, 7, Align::Right},
        {QStringLiteral("MVA (%)"), QStringLiteral("C_MVA_ADOTADA"), 212, 9, Align::Right},
        {QStringLiteral("Total com VA e red."), QStringLiteral("C_BC_REDUZIDA"), 222, 15, Align::Right, Regra::Soma, 4},
        {QStringLiteral("BC pauta fiscal"), QStringLiteral("C_BC_PAUTA"), 238, 13, Align::Right},
        {QStringLiteral("Alíq. Interna"), QStringLiteral("C_ALIQ_INTERNA"), 252, 9, Align::Right, Regra::Formata},
        {QStringLiteral("Débito"), QStringLiteral("C_ANT_DEBITO"), 262, 14, Align::Right, Regra::Soma, 5},
        {QStringLiteral("Crédito Admitido"), QStringLiteral("C_CRED_ADOTAD0"), 277, 14, Align::Right, Regra::Soma, 6},
        {QStringLiteral("Antecip. Devida"), QStringLiteral("C_ANT_DEVIDA"), 292, 14, Align::Right, Regra::Soma, 7},
        // The total procedure carries no reduction percentage: left empty.
        {QStringLiteral("Perc. Red."), QString(), 307, 10, Align::Right, Regra::Simples, -1,
         [](const report::PrintContext&) { return fb::Value(); }},
        {QStringLiteral("Antecip. a pagar"), QStringLiteral("C_ANT_RECOLHER"), 318, w - 318, Align::Right, Regra::Soma, 8},
    };

    Cabecalho(
        l, w, ListaRelatorios.TituloRelatorioUltimo(32),
        [ano](const report::PrintContext& c) {
            // An empty row means the query returned nothing, and the page then says so in place of
            // the year. For 2020 the label reads "NENHUM ÍTEM SUJEITO À ANTECIPAÇÃO EM 2020"
            // instead of " ANO 2020".
            return c.row().empty() ? QStringLiteral("NENHUM ÍTEM SUJEITO À ANTECIPAÇÃO EM ") + ano
                                   : QStringLiteral(" ANO ") + ano;
        },
        QStringLiteral("ANO ") + ano + QStringLiteral(" "));
    CabecalhoColunas(l, colunas, w);

    // Every group header reads the note of its first row; the footers read
    // the note the last header read, the last note of the closing group.
    auto le = [this](const report::PrintContext& c) {
        // This label exists for its side effect: it loads NotaEnt and prints an empty text. It is
        // the first element of each header band, ahead of the captions that read NotaEnt; placed
        // after them, they would show the note loaded before.
        ant::LeNotaDaLinha(c, NotaEnt);
        return QString();
    };
    auto naoLocalizada = [](const report::PrintContext& c, const QString& inicio) {
        // The code comes from the row, because a note that was not found has no data of its own to
        // show.
        return inicio + QStringLiteral(" (nota codigo (") + c.text(QStringLiteral("V_CODIGONOTA")) +
               QStringLiteral(") não localizada");
    };
    // Year and month are those of the emission date the groups are
    // captioned with, so the rows of one group are of one month whatever
    // their entry dates.
    auto emissao = [](const report::PrintContext& c) { return c.text(QStringLiteral("V_DATAEMISSAO")); };
    report::Group ano_;
    // The date text is day, month and year with separators, so mid(6) of "15/03/2020" is "2020".
    // An empty date gives an empty key, which puts neighbouring undated rows in one group.
    ano_.key = [emissao](const report::PrintContext& c) { return emissao(c).mid(6); };
    ano_.header.add(Rotulo(le, {0, 0, 1, 4}));
    ano_.header.add(Rotulo(
        [this, naoLocalizada](const report::PrintContext& c) {
            // The group breaks on the row's date while the caption shows the date of the loaded
            // note, so the two columns of the query and the note record have to agree on the
            // emission date.
            return NotaEnt.Ok() ? QStringLiteral("ANO ") + Rotinasgerais::Str(ant::AnoDaDataRel(c, NotaEnt.DATAEMISSAO))
                                : naoLocalizada(c, QStringLiteral("ANO ???"));
        },
        {0, 0.5, 150, 4}));
    ano_.header.height = 5;
    Rodape(ano_.footer, colunas, QStringLiteral("B"),
           [this](const report::PrintContext& c) {
               return QStringLiteral("TOTAIS DO ANO ") + Rotinasgerais::Str(ant::AnoDaDataRel(c, NotaEnt.DATAEMISSAO));
           },
           w);

    report::Group mes;
    // The key keeps the year: "15/03/2020" gives "03/2020". March of one year and March of the
    // next therefore differ even when no other month lies between them.
    mes.key = [emissao](const report::PrintContext& c) { return emissao(c).mid(3); };
    mes.header.add(Rotulo(le, {0, 0, 1, 4}));
    mes.header.add(Rotulo(
        [this](const report::PrintContext& c) {
            return NotaEnt.Ok() ? QStringLiteral("MES ") + ant::MesAnoRel(c, NotaEnt.DATAEMISSAO)
                                : QStringLiteral("MES (nota codigo (") + c.text(QStringLiteral("V_CODIGONOTA")) +
                                      QStringLiteral(") não localizada");
        },
        {0, 0.5, 150, 4}));
    mes.header.height = 5;
    Rodape(mes.footer, colunas, QStringLiteral("A"),
           [this](const report::PrintContext& c) {
               return QStringLiteral("TOTAIS DO MES ") + ant::MesAnoRel(c, NotaEnt.DATAEMISSAO);
           },
           w);

    report::Group nota;
    nota.column = QStringLiteral("V_CODIGONOTA");
    nota.header.add(Rotulo(le, {0, 0, 1, 4}));
    // Six edges bound five captions. Caption i runs from x[i] to 1 short of x[i + 1], so the first
    // is 71 wide; a new caption needs an edge here, an entry in textos and a higher loop limit.
    const double x[] = {0, 72, 114, 156, 218, w};
    const std::function<QString(const TInfCadNotaEnt&)> textos[] = {
        [](const TInfCadNotaEnt& n) {
            return QStringLiteral("ABAIXO, ÍTENS DA NOTA FISCAL: ") + Rotinasgerais::Str(n.NUMERO);
        },
        [](const TInfCadNotaEnt& n) { return QStringLiteral("EMISSÃO: ") + n.DATAEMISSAO; },
        [](const TInfCadNotaEnt& n) { return QStringLiteral("ENTRADA: ") + n.DATAENT_CONFIRM; },
        [](const TInfCadNotaEnt& n) {
            return QStringLiteral("CNPJ EMITENTE: ") + Rotinasgerais::FormataCnpj(n.Remetente.CNPJ);
        },
        [](const TInfCadNotaEnt& n) { return QStringLiteral("NOME EMITENTE: ") + n.Remetente.NOME; },
    };
    for (int i = 0; i < 5; ++i) {
        // The text function and the index are captured by value because QuickRep2 keeps these
        // handlers after the loop, and textos itself, are gone.
        const auto texto = textos[i];
        nota.header.add(Rotulo(
            [this, texto, i, naoLocalizada](const report::PrintContext& c) {
                // For a note that was not found the first caption names its code and the other
                // four stay blank, so no field of an unloaded record is printed.
                if (NotaEnt.Ok()) return texto(NotaEnt);
                return i == 0 ? naoLocalizada(c, QStringLiteral("NOTA ???")) : QString();
            },
            {x[i], 0.5, x[i + 1] - x[i] - 1, 3.5}, kNegrito));
    }
    nota.header.height = 4.5;
    Rodape(nota.footer, colunas, QStringLiteral("C"),
           [this](const report::PrintContext&) {
               return QStringLiteral("TOTAIS DA NOTA ") + Rotinasgerais::Str(NotaEnt.NUMERO) + QStringLiteral("  (") +
                      NotaEnt.CODIGO + QStringLiteral(")");
           },
           w);
    // The order is outermost first and gives the levels used just below: 0 year, 1 month, 2 note.
    // The groups are copied here, so a change made to ano_, mes or nota after this line would not
    // reach the layout.
    l.groups = {ano_, mes, nota};
    // The letter must be the one the footer of that level prints: B year, A month, C note. If a
    // letter were moved to another level, its footer would show sums gathered and cleared over the
    // wrong group.
    ant::DeclaraTotais(l, colunas, QStringLiteral("B"), report::Scope::Group, 0);
    ant::DeclaraTotais(l, colunas, QStringLiteral("A"), report::Scope::Group, 1);
    ant::DeclaraTotais(l, colunas, QStringLiteral("C"), report::Scope::Group, 2);
    // Set D belongs to the whole report, so no group footer clears it, and the page footer shows
    // what has been added up to that page.
    ant::DeclaraTotais(l, colunas, QStringLiteral("D"), report::Scope::Report);

    report::Band& f = l.pageFooter;
    Rodape(f, colunas, QStringLiteral("D"), [](const report::PrintContext&) { return QStringLiteral("Transportes / Totais"); },
           w);
    f.add(report::Text(QStringLiteral("(1) vide relatório ") + ant::Aspas(ListaRelatorios.TituloRelatorioUltimo(33)),
                       {0, 5.5, 200, 3.5}, kDados));
    f.add(report::PageNumber(QStringLiteral("Folha %1"), {w - 30, 5.5, 30, 3.5}, kDados));
    f.add(report::Text(QStringLiteral("AUDITOR"), {0, 10, w, 3.5}, kNegrito, Align::Center));
    // Replaces the 5 set by Rodape. The auditor line runs from 10 to 13.5, so 14 just holds it.
    f.height = 14;

    // The layout is copied when complete, and the viewer is given the copy that outlives this
    // call, not the local one.
    QuickRep2 = l;
    relatorios::Visualiza(QuickRep2, dados, 32);
}

// Follows the same steps as the total report, but groups by the base date on the row. The argument
// numero serves just to choose the signature; the title and the viewer use 42 whatever its value.
void TFrRelatorios::ImprimeCalculosItensAntParcial(fb::Query* dados, const QString& ano, int numero) {
    ZeraTotais();
    report::Layout l;
    l.name = QStringLiteral("Cálculos por ítem da antecipação parcial");
    l.page.orientation = report::Orientation::Landscape;
    // The paper is left at the layout's default here, so the columns are laid out narrower than in
    // the total report and the last one starts at 255.
    const double w = l.page.content().width();

    // The sum positions need not follow the order on paper: "Total Produto" holds 0 and "Valor
    // Produto", though further left, holds 1. What counts is that 0 to 6 are each used once. The
    // "red BC %" column is not summed; its last entry replaces the printed text with the value
    // followed by a percent sign.
    const std::vector<ColunaAnt> colunas = {
        {QStringLiteral("Código da NF (1)"), QStringLiteral("V_CODIGONOTA"), 0, 12},
        {QStringLiteral("UF"), QStringLiteral("V_END_UF"), 13, 5, Align::Center},
        {QStringLiteral("DATA BASE ANTECIP."), QStringLiteral("C_DATABASE_ANTP"), 19, 14, Align::Center},
        {QStringLiteral("CÓDIGO"), QStringLiteral("V_CODPRODSERV"), 34, 12, Align::Center},
        {QStringLiteral("DESCRIÇÃO"), QStringLiteral("V_DESCRICAO"), 47, 32},
        {QStringLiteral("CST"), QStringLiteral("V_CST"), 80, 6, Align::Center},
        {QStringLiteral("CFOP"), QStringLiteral("V_CFOP"), 87, 7, Align::Center},
        {QStringLiteral("NCM"), QStringLiteral("V_NCM"), 95, 12},
        {QStringLiteral("Unid."), QStringLiteral("V_UNIDADE"), 108, 7},
        {QStringLiteral("Quant."), QStringLiteral("V_QUANTIDADE"), 116, 9, Align::Right},
        {QStringLiteral("Valor Produto"), QStringLiteral("V_VALORPRODUTO"), 126, 14, Align::Right, Regra::Soma, 1},
        {QStringLiteral("IPI"), QStringLiteral("V_IPI"), 141, 11, Align::Right, Regra::Soma, 2},
        {QStringLiteral("Outros"), QString(), 153, 11, Align::Right, Regra::Soma, 3, Outros},
        {QStringLiteral("Total Produto"), QStringLiteral("C_TOTAL_PROD"), 165, 14, Align::Right, Regra::Soma, 0},
        {QStringLiteral("RED. BC"), QStringLiteral("C_RED_BC_ADOTADA"), 180, 8, Align::Right},
        {QStringLiteral("BC Antecipação"), QStringLiteral("C_BCSUBST_ADOT"), 189, 14, Align::Right, Regra::Formata},
        {QStringLiteral("BC Pauta"), QStringLiteral("C_BC_PAUTA"), 204, 12, Align::Right, Regra::Formata},
        {QStringLiteral("deb."), QStringLiteral("C_ANT_DEBITO"), 217, 13, Align::Right, Regra::Soma, 4},
        {QStringLiteral("cred."), QStringLiteral("C_CRED_ADOTAD0"), 231, 13, Align::Right, Regra::Soma, 5},
        {QStringLiteral("red BC %"), QStringLiteral("V_ANT_PRED_VLRDEV"), 245, 9, Align::Right, Regra::Simples, -1, {},
         [](const report::PrintContext& c) { return c.text(QStringLiteral("V_ANT_PRED_VLRDEV")) + QStringLiteral("%"); }},
        {QStringLiteral("anteci- pação a pagar"), QStringLiteral("C_ANT_RECOLHER"), 255, w - 255, Align::Right, Regra::Soma,
         6},
    };

    Cabecalho(
        l, w, ListaRelatorios.TituloRelatorioUltimo(42),
        [ano](const report::PrintContext& c) {
            // Here ano is printed as it comes, after a blank and without the word "ANO", and the
            // message for an empty dataset leaves it out.
            return c.row().empty() ? QStringLiteral("NENHUM ÍTEM SUJEITO À ANTECIPAÇÃO") : QStringLiteral(" ") + ano;
        },
        QStringLiteral(" ") + ano);
    CabecalhoColunas(l, colunas, w);

    // Year and month are those of the base date the rows print and are
    // ordered by, so one month is one group whatever the emission dates.
    auto base = [](const report::PrintContext& c) { return c.text(QStringLiteral("C_DATABASE_ANTP")); };
    report::Group ano_;
    // Key and captions both read the row, so this header needs no note loaded. The cuts are the
    // same as in the total report: from "05/02/2021" the year key is "2021" and the month key
    // "02/2021".
    ano_.key = [base](const report::PrintContext& c) { return base(c).mid(6); };
    ano_.header.add(Rotulo(
        [base](const report::PrintContext& c) {
            return QStringLiteral("ANO ") + Rotinasgerais::Str(ant::AnoDaDataRel(c, base(c)));
        },
        {0, 0.5, 150, 4}));
    ano_.header.height = 5;
    Rodape(ano_.footer, colunas, QStringLiteral("D"),
           [base](const report::PrintContext& c) {
               // The footer takes the date from the row in the context, so it is right as long as
               // that row still belongs to the year being closed.
               return QStringLiteral("TOTAIS DO ANO ") + Rotinasgerais::Str(ant::AnoDaDataRel(c, base(c)));
           },
           w);

    report::Group mes;
    mes.key = [base](const report::PrintContext& c) { return base(c).mid(3); };
    mes.header.add(Rotulo(
        [base](const report::PrintContext& c) { return QStringLiteral("MES: ") + ant::MesAnoRel(c, base(c)); },
        {0, 0.5, 150, 4}));
    mes.header.height = 5;
    Rodape(mes.footer, colunas, QStringLiteral("A"),
           [base](const report::PrintContext& c) { return QStringLiteral("TOTAIS DO MES ") + ant::MesAnoRel(c, base(c)); },
           w);

    report::Group nota;
    nota.column = QStringLiteral("V_CODIGONOTA");
    // The note is loaded in this header alone, first in the band, and NotaEnt then serves the
    // captions beside it and the footer of the same group. As the note is the innermost group, no
    // other note is read by these headers before that footer prints.
    nota.header.add(Rotulo(
        [this](const report::PrintContext& c) {
            ant::LeNotaDaLinha(c, NotaEnt);
            return QString();
        },
        {0, 0, 1, 4}));
    const double x[] = {0, 52, 80, 110, 140, 185, w};
    // These functions also take the print context, because the kind of base date is a column of
    // the row and not a field of the note.
    const std::function<QString(const report::PrintContext&, const TInfCadNotaEnt&)> textos[] = {
        [](const report::PrintContext&, const TInfCadNotaEnt& n) {
            return QStringLiteral("ABAIXO, ÍTENS DA NOTA FISCAL: ") + Rotinasgerais::Str(n.NUMERO);
        },
        [](const report::PrintContext& c, const TInfCadNotaEnt&) {
            return QStringLiteral("DATA BASE TIPO: ") + c.text(QStringLiteral("C_TIPO_DATA_ANTP"));
        },
        [](const report::PrintContext&, const TInfCadNotaEnt& n) { return QStringLiteral("EMISSÃO: ") + n.DATAEMISSAO; },
        [](const report::PrintContext&, const TInfCadNotaEnt& n) {
            return QStringLiteral("ENTRADA: ") + n.DATAENT_CONFIRM;
        },
        [](const report::PrintContext&, const TInfCadNotaEnt& n) {
            return QStringLiteral("EMITENTE: ") + Rotinasgerais::FormataCnpj(n.Remetente.CNPJ);
        },
        [](const report::PrintContext&, const TInfCadNotaEnt& n) {
            return QStringLiteral("NOME EMITENTE: ") + n.Remetente.NOME;
        },
    };
    // The limit 6 goes with the six entries of textos and the seven edges of x.
    for (int i = 0; i < 6; ++i) {
        const auto texto = textos[i];
        nota.header.add(Rotulo(
            [this, texto, i](const report::PrintContext& c) {
                if (NotaEnt.Ok()) return texto(c, NotaEnt);
                return i == 0 ? QStringLiteral("NOTA FISCAL (") + c.text(QStringLiteral("V_CODIGONOTA")) +
                                    QStringLiteral(") não localizada")
                              : QString();
            },
            {x[i], 0.5, x[i + 1] - x[i] - 1, 3.5}, kNegrito));
    }
    nota.header.height = 4.5;
    Rodape(nota.footer, colunas, QStringLiteral("C"),
           [this](const report::PrintContext&) {
               return QStringLiteral("TOTAIS DA NOTA ") + Rotinasgerais::Str(NotaEnt.NUMERO) + QStringLiteral("   (") +
                      NotaEnt.CODIGO + QStringLiteral("): ");
           },
           w);
    // Levels are again 0 year, 1 month, 2 note, but the letters differ from the total report: D is
    // the year and B the whole report, the reverse of there. Code copied from one method to the
    // other must have its letters changed in the footers and in these declarations together.
    l.groups = {ano_, mes, nota};
    ant::DeclaraTotais(l, colunas, QStringLiteral("D"), report::Scope::Group, 0);
    ant::DeclaraTotais(l, colunas, QStringLiteral("A"), report::Scope::Group, 1);
    ant::DeclaraTotais(l, colunas, QStringLiteral("C"), report::Scope::Group, 2);
    ant::DeclaraTotais(l, colunas, QStringLiteral("B"), report::Scope::Report);

    // The acting user's default signature for the report, below the totals
    // and above the auditor line; without it the report does not open.
    report::Element assinatura = report::Image(QImage(), {0, 0, 0, 0}, true, QStringLiteral("assinatura"));
    // Checked before the pointer is used. The exception leaves before QuickRep16 is assigned, so
    // the layout stored by an earlier call stays as it was.
    if (!dmarquivosapl) throw relatorios::ErroRelatorio("OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO");
    dmarquivosapl->ObtemAssinaturaPadrao(QString::number(numero), assinatura);
    // The signature is moved below the footnote line, which ends at 5.5 + 3.5 = 9. This has to
    // come after the signature is obtained and before its bottom edge is used to place the auditor
    // line.
    assinatura.rect.translate(0, 9.5);
    report::Band& f = l.pageFooter;
    Rodape(f, colunas, QStringLiteral("B"),
           [](const report::PrintContext&) { return QStringLiteral("Totais ou subtotais do relatório"); }, w);
    f.add(report::Text(QStringLiteral("(1) vide relatório ") + ant::Aspas(ListaRelatorios.TituloRelatorioUltimo(43)),
                       {0, 5.5, 200, 3.5}, kDados));
    f.add(report::PageNumber(QStringLiteral("Página %1"), {w - 30, 5.5, 30, 3.5}, kDados));
    f.add(assinatura);
    // The auditor line goes 0.5 under the signature but never above 10. A signature 12 high placed
    // at 0 ends at 21.5 after the move, which puts the line at 22 and makes the footer 26 high;
    // with an empty rectangle the bottom is 9.5, the line stays at 10 and the footer is 14.
    const double auditor = std::max(10.0, assinatura.rect.bottom() + 0.5);
    // The user's name, function and registration are read now and stored as fixed text, so the
    // layout keeps the user who opened the report.
    f.add(report::Text(UsuarioAtual.NOME + QStringLiteral(",  ") + UsuarioAtual.FUNCAO + QStringLiteral(" cadastro ") +
                           UsuarioAtual.CADASTRO,
                       {0, auditor, w, 3.5}, kNegrito, Align::Center));
    f.height = auditor + 4;

    // Copied last, once the footer has its final height and the signature is in place.
    QuickRep16 = l;
    relatorios::Visualiza(QuickRep16, dados, 42);
}

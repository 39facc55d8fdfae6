// Lists of the second report window: card sales against declared Simples
// Nacional sales, the imported service orders and their companies.

#include "reports/TFrRelatorios2.h"

#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivosapl.h"
#include "db/application/TListRelatorios.h"
#include "records/TInfUsuario.h"
#include "report/Generator.h"
#include "reports/RelatoriosComum.h"

using report::Align;
using report::FontSpec;
using relatorios::Coluna;

// Builds report layouts in code and hands each one, with the caller's query, to the preview. Each
// report method fills a report::Layout, stores it in its own QuickRep member and then calls
// relatorios::Visualiza. The two service-order lists share listaOrdens for header and footer; the
// four statements share demonstrativo, which takes their differences from constant Demonstrativo
// records. User data and titles are read from UsuarioAtual and ListaRelatorios while a layout is
// built, so both must be filled before the call.
void TFrRelatorios2::PrnBatTefSnDetermAno(fb::Query* dados) {
    try {
        report::Layout l;
        l.name = QStringLiteral("Batimento TEF x Simples Nacional");
        l.page.orientation = report::Orientation::Landscape;
        // Positions are fixed in millimetres for this width: the last column runs from 246 to 276.
        // Other paper or margins would mean moving columns, headings and footer together.
        const double w = 277;
        report::Band& h = l.pageHeader;
        relatorios::CabecalhoAdministracao(h, 0, 180, true);
        relatorios::BlocoContribuinte(h, 23, true);
        h.add(report::Text(QStringLiteral("Relatório de Batimento TEF x Simples Nacional  no  Ano"), {0, 38, w, 7},
                           FontSpec(16, true), Align::Center));
        h.add(report::PageNumber(QStringLiteral("Página %1"), {237, 38, 40, 5}, FontSpec(8)));
        // The two group headings stand over pairs of columns whose own titles repeat (SEM_SUBST,
        // COM_SUBST). 169 + 45 = 214 is the right edge of the second percentage column and 215 +
        // 61 = 276 that of the last difference column, so whoever moves a column must move its
        // heading too.
        h.add(report::Text(QStringLiteral("PERCENTUAIS (%)"), {169, 47, 45, 4}, FontSpec(7, true), Align::Center));
        h.add(report::Text(QStringLiteral("VALORES DIFERENÇAS"), {215, 47, 61, 4}, FontSpec(7, true), Align::Center));
        h.height = 51;
        // Seven money columns add into their year's totals; the two
        // percentages print formatted and add nowhere.
        const std::vector<Coluna> colunas = {
            {QStringLiteral("ANO"), QStringLiteral("ANO"), 0, 12},
            {QStringLiteral("MÊS"), QStringLiteral("MES"), 13, 10, Align::Right},
            {QStringLiteral("VLR_SEM_SUBST"), QStringLiteral("VLR_SEM_SUBST"), 24, 28, Align::Right, true, {"A0"}},
            {QStringLiteral("VLR_COM_SUBST"), QStringLiteral("VLR_COM_SUBST"), 53, 28, Align::Right, true, {"A1"}},
            {QStringLiteral("TOTAL_VLR"), QStringLiteral("TOTAL_VLR"), 82, 28, Align::Right, true, {"A2"}},
            {QStringLiteral("TOTAL_TEF"), QStringLiteral("TOTAL_TEF"), 111, 28, Align::Right, true, {"A3"}},
            {QStringLiteral("DIFERENÇA"), QStringLiteral("DIFERENCA"), 140, 28, Align::Right, true, {"A6"}},
            {QStringLiteral("SEM_SUBST"), QStringLiteral("PERC_SEM_SUBST"), 169, 22, Align::Right, true},
            {QStringLiteral("COM_SUBST"), QStringLiteral("PERC_COM_SUBST"), 192, 22, Align::Right, true},
            {QStringLiteral("SEM_SUBST"), QStringLiteral("DIF_SEM_SUBST"), 215, 30, Align::Right, true, {"A4"}},
            {QStringLiteral("COM_SUBST"), QStringLiteral("DIF_COM_SUBST"), 246, 30, Align::Right, true, {"A5"}},
        };
        relatorios::MontaColunas(l, colunas, FontSpec(7, true), FontSpec(8), 4, 4.5);
        report::Group g;
        g.column = QStringLiteral("ANO");
        g.footer.add(report::Text(QStringLiteral("TOTAIS"), {0, 0.5, 22, 4.5}, FontSpec(8, true)));
        // The footer is derived from the same list as the detail, so a total stays under its
        // column: TOTAL_TEF, at 111 and 28 wide, gets total A3 in a box at 111, 28 wide. The total
        // names do not follow the column order (DIFERENCA adds into A6, the last two columns into
        // A4 and A5); they still match because total and box read the same somaEm entry.
        for (const Coluna& c : colunas) {
            // ANO, MES and the two percentages name no total and are passed over; first() below
            // needs a list that is not empty.
            if (c.somaEm.isEmpty()) continue;
            // Index 0 refers to the ANO group, the one group this layout gets.
            l.addTotal(c.somaEm.first(), report::Scope::Group, 0);
            report::Element t = report::Total(c.somaEm.first(), {c.esquerda, 0.5, c.largura, 4.5}, FontSpec(8, true));
            t.format = relatorios::FormatoValor();
            g.footer.add(t);
        }
        g.footer.add(report::Line({0, 0.2}, {w, 0.2}));
        g.footer.height = 6;
        l.groups.push_back(g);
        report::Band& f = l.pageFooter;
        // The image starts with no picture in it, and PosicionaAssinatura works on the element
        // before it goes into the band. The auditor line starts at 16, just below the 15 mm kept
        // for the signature.
        report::Element assinatura = report::Image(QImage(), {110, 0, 60, 15}, true, QStringLiteral("assinatura"));
        relatorios::PosicionaAssinatura(0, assinatura);
        f.add(assinatura);
        f.add(report::Text(relatorios::LinhaAuditor(), {0, 16, w, 4.5}, FontSpec(8), Align::Center));
        f.height = 21;
        // Assigned last within the try: if building fails, QuickRep25 keeps the layout it had
        // before.
        QuickRep25 = l;
    } catch (const std::exception& e) {
        // Failures while building are passed on as ErroRelatorio, with the routine's name in front
        // of the original text. Visualiza stands outside the try, so what it throws reaches the
        // caller unchanged.
        throw relatorios::ErroRelatorio(
            (QStringLiteral("ERRO ROTINA TFrRelatorios2::PrnBatTefSnDetermAno: \n") + QString::fromUtf8(e.what()))
                .toStdString());
    }
    relatorios::Visualiza(QuickRep25, dados);
}

namespace {

// Header and footer of the two service-order lists: emblem and the five
// lines, the acting user at the right, the title, the program folder, the
// date of printing and the page; the number of rows printed at the foot.
void listaOrdens(report::Layout& l, const QString& titulo, double w) {
    // Everything on the right is measured back from w, so the same code serves both page shapes.
    // The heading gets w - 70 and the user block starts at w - 65, which leaves 5 mm between them.
    report::Band& h = l.pageHeader;
    relatorios::CabecalhoAdministracao(h, 0, w - 70);
    const QString usuario[3] = {UsuarioAtual.CADASTRO, UsuarioAtual.NOME, UsuarioAtual.FUNCAO};
    for (int i = 0; i < 3; ++i) h.add(report::Text(usuario[i], {w - 65, i * 4.2, 65, 4.2}, FontSpec(8)));
    h.add(report::Text(titulo, {0, 23, w, 6}, FontSpec(12, true), Align::Center));
    h.add(report::Text(QStringLiteral("Dir. da Aplicação: (") + Rotinasgerais::DiretorioAplicacao() + QStringLiteral(")"),
                       {0, 30, w, 4}, FontSpec(7), Align::Center));
    h.add(report::PrintDate(QStringLiteral("Emitido em "), {0, 35, 60, 4}, FontSpec(8)));
    h.add(report::PageNumber(QStringLiteral("Página %1"), {w - 40, 35, 40, 4}, FontSpec(8)));
    h.height = 40;
    // A handler is needed because the number comes from the row the print context stands on, which
    // does not exist yet while the layout is built.
    l.pageFooter.add(report::Handler(
        [](const report::PrintContext& c) {
            return QStringLiteral("Quantidade de registros: ") + QString::number(c.row().number());
        },
        {0, 1, w, 4}, FontSpec(8), Align::Center));
    l.pageFooter.height = 6;
}

}  // namespace

void TFrRelatorios2::ImprimeRelatOrdensServico(fb::Query* dados) {
    report::Layout l;
    l.name = QStringLiteral("Ordens de serviço");
    l.page.paper = report::Paper::Letter;
    // Read after the paper is chosen, because the width is worked out from the page settings as
    // they stand at this point.
    const double w = l.page.content().width();
    listaOrdens(l, QStringLiteral("ORDENS DE SERVIÇOS (todas)"), w);
    // Stands over INICIAL (from 64) and FINAL (up to 105), in the strip between the print date,
    // which ends at 60, and the page number at the right edge.
    l.pageHeader.add(report::Text(QStringLiteral("EXERCÍCIOS"), {64, 36, 40, 4}, FontSpec(7, true), Align::Center));
    relatorios::MontaColunas(l,
                             {{QStringLiteral("DATA"), QStringLiteral("DATA"), 0, 20},
                              {QStringLiteral("DATA OS 2"), QStringLiteral("OS2_DATA"), 21, 20},
                              {QStringLiteral("NÚMERO"), QStringLiteral("NUMERO"), 42, 21},
                              {QStringLiteral("INICIAL"), QStringLiteral("PERIODO_INI"), 64, 20},
                              {QStringLiteral("FINAL"), QStringLiteral("PERIODO_FIM"), 85, 20},
                              {QStringLiteral("CPO 1"), QStringLiteral("OS2_CAMPO1"), 106, 20},
                              {QStringLiteral("CPO2"), QStringLiteral("OS_CAMPO1"), 127, 20},
                              {QStringLiteral("OS 2 CPO1"), QStringLiteral("OS_CAMPO2"), 148, 22},
                              {QStringLiteral("COD.IMPORT"), QStringLiteral("CODIGOIMP"), 171, 24}},
                             FontSpec(7, true), FontSpec(8), 4, 4);
    // The member outlives this call, unlike l. Visualiza is given the stored layout, so the
    // assignment has to come first.
    QuickRep11 = l;
    relatorios::Visualiza(QuickRep11, dados);
}

// Puts the company in front of the order data, which is why it needs the landscape page: the
// columns run to 240 + 37 = 277. The query must deliver the nine dataset columns named below.
void TFrRelatorios2::ImprimeRelatOsContribuintes(fb::Query* dados) {
    report::Layout l;
    l.name = QStringLiteral("Empresas das ordens de serviço");
    l.page.orientation = report::Orientation::Landscape;
    const double w = l.page.content().width();
    listaOrdens(l, QStringLiteral("EMPRESAS DAS ORDENS DE SERVIÇOS (todas)"), w);
    relatorios::MontaColunas(l,
                             {{QStringLiteral("NOME DO CONTRIBUINTE"), QStringLiteral("NOME"), 0, 80},
                              {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 81, 28},
                              {QStringLiteral("INSCRIÇÃO"), QStringLiteral("INSCRICAO"), 110, 22},
                              {QStringLiteral("NUMERO OS"), QStringLiteral("OS"), 133, 22},
                              {QStringLiteral("DATA"), QStringLiteral("DATA"), 156, 20},
                              {QStringLiteral("DATA 2"), QStringLiteral("OS2_DATA"), 177, 20},
                              {QStringLiteral("EXERC. INI."), QStringLiteral("PERIODO_INI"), 198, 20},
                              {QStringLiteral("EXERC. FIM"), QStringLiteral("PERIODO_FIM"), 219, 20},
                              {QStringLiteral("IMP. OS"), QStringLiteral("CODIGOIMP"), 240, 37}},
                             FontSpec(7, true), FontSpec(8), 4, 4);
    QuickRep12 = l;
    relatorios::Visualiza(QuickRep12, dados);
}

namespace {

// What tells the four statements apart.
struct Demonstrativo {
    // The records below fill these fields by position, and long runs of them are QStrings, so two
    // swapped entries would still compile. This one is the layout's name, not the printed title.
    QString nome;
    int titulo;  // catalogue number of the title, whatever number the caller passes
    // Heading and dataset column in pairs, here and in the next two lines: the first is printed,
    // the second must match a column of the query.
    QString segunda, campoSegunda;
    QString numero, campoNumero;
    QString data, campoData;
    // Heading alone; the text under it comes from DESCRICAO_RECEITA in all four statements.
    QString descricao;
    Align alinhamentoAno;
    bool apara;  // parts of the auditor line trimmed
};

// Without trimming, the shared LinhaAuditor is used as it is. With it, each part loses its
// padding: NOME "ANA  ", FUNCAO "AUDITORA " and CADASTRO " 123" give "ANA,  AUDITORA, cadastro
// 123".
QString linhaAuditor(bool apara) {
    if (!apara) return relatorios::LinhaAuditor();
    return UsuarioAtual.NOME.trimmed() + QStringLiteral(",  ") + UsuarioAtual.FUNCAO.trimmed() +
           QStringLiteral(", cadastro ") + UsuarioAtual.CADASTRO.trimmed();
}

// Builds the layout of one statement without showing it; the callers store and preview it. Two
// numbers are at work and must not be mixed up: d.titulo picks the printed title, while numero
// goes to AssinaturaPadrao here and to Visualiza in the callers.
report::Layout demonstrativo(const Demonstrativo& d, const QString& ano, int numero) {
    report::Layout l;
    l.name = d.nome;
    l.page.paper = report::Paper::Letter;
    l.page.orientation = report::Orientation::Landscape;
    const double w = l.page.content().width();
    report::Band& h = l.pageHeader;
    relatorios::CabecalhoAdministracao(h, 0, 150);
    relatorios::BlocoContribuinte(h, 23, false);
    // Whether there are rows is known when printing, not here, hence a handler. It captures ano by
    // value because the layout is used after this function has returned, when a captured reference
    // could be dangling.
    h.add(report::Handler(
        [ano](const report::PrintContext& c) {
            return c.row().empty() ? QStringLiteral(" SEM INFORMAÇÃO NO ANO") : QStringLiteral(" ") + ano;
        },
        {0, 34, 60, 6}, FontSpec(10)));
    // Leaves 60 mm free on either side: the box of the handler above ends at 60 and the year below
    // starts at w - 60.
    h.add(report::Text(ListaRelatorios.TituloRelatorio(d.titulo), {60, 34, w - 120, 6}, FontSpec(10, true),
                       Align::Center));
    // Printed with or without rows, so an empty statement still names the year asked for.
    h.add(report::Text(ano + QStringLiteral(" "), {w - 60, 33, 60, 7}, FontSpec(14, true), Align::Right));
    h.height = 42;
    // The four statements share these positions; a record changes headings, dataset columns and
    // the alignment of ANO. VLR_DEBITO is formatted as a value but names no total, so no sum is
    // printed.
    relatorios::MontaColunas(l,
                             {{QStringLiteral("CÓDIGO"), QStringLiteral("CODIGO"), 0, 16, Align::Right},
                              {d.segunda, d.campoSegunda, 18, 22, Align::Right},
                              {QStringLiteral("ANO"), QStringLiteral("PER_APU_ANO"), 42, 12, d.alinhamentoAno},
                              {QStringLiteral("MES"), QStringLiteral("PER_APU_MES"), 55, 9, Align::Right},
                              {QStringLiteral("VLR. COBRADO"), QStringLiteral("VLR_DEBITO"), 66, 26, Align::Right, true},
                              {QStringLiteral("CODIGO RECEITA"), QStringLiteral("COD_RECEITA"), 94, 24, Align::Right},
                              {d.descricao, QStringLiteral("DESCRICAO_RECEITA"), 121, 70},
                              {d.numero, d.campoNumero, 193, 34},
                              {d.data, d.campoData, 229, 30}},
                             FontSpec(7, true), FontSpec(8), 4, 4.5);
    report::Band& f = l.pageFooter;
    f.add(report::PageNumber(QStringLiteral(" Página: %1"), {0, 0, 40, 4}, FontSpec(8), Align::Left));
    report::Element assinatura = report::Image(QImage(), {100, 0, 60, 15}, true, QStringLiteral("assinatura"));
    relatorios::AssinaturaPadrao(numero, assinatura);
    f.add(assinatura);
    f.add(report::Text(linhaAuditor(d.apara), {0, 16, w, 4.5}, FontSpec(8), Align::Center));
    f.height = 21;
    return l;
}

// The one record with ANO aligned left and the auditor line untrimmed.
const Demonstrativo kAutosTotal = {
    QStringLiteral("Autos e notificações - antecipação total"), 36, QStringLiteral("COD AI/NF"),
    QStringLiteral("CODIGO_AI_NF"), QStringLiteral("NUMERO     AI / NF"), QStringLiteral("NUMERO_AI_NF"),
    QStringLiteral("DATA DA LAVRATURA"), QStringLiteral("DATA_LAVRATURA"), QStringLiteral("DESCRIÇÃO DA RECEITA"),
    Align::Left, false};
// Code, number and date come from CODIGO_DN_EXP, NUMERO_DN_EXP and DATA, where the records for
// autos read CODIGO_AI_NF, NUMERO_AI_NF and DATA_LAVRATURA. A query written for one kind therefore
// does not fit the other.
const Demonstrativo kDenunciasTotal = {
    QStringLiteral("Denúncias espontâneas - antecipação total"), 37, QStringLiteral("COD DENÚNCIA"),
    QStringLiteral("CODIGO_DN_EXP"), QStringLiteral("NUMERO DENÚNCIA"), QStringLiteral("NUMERO_DN_EXP"),
    QStringLiteral("DATA DA DENÚNCIA"), QStringLiteral("DATA"), QStringLiteral("DESCRIÇÃO DA RECEITA"), Align::Right,
    true};
// Reads the same dataset columns as kAutosTotal; it differs in names, title number, the alignment
// of ANO and the trimmed auditor line.
const Demonstrativo kAutosParcial = {
    QStringLiteral("Autos e notificações - antecipação parcial"), 45, QStringLiteral("COD. AI/NF"),
    QStringLiteral("CODIGO_AI_NF"), QStringLiteral("NUMERO     AI / NF"), QStringLiteral("NUMERO_AI_NF"),
    QStringLiteral("DATA DA LAVRATURA"), QStringLiteral("DATA_LAVRATURA"), QStringLiteral("DESCRIÇÃO DA RECEITA"),
    Align::Right, true};
const Demonstrativo kDenunciasParcial = {
    QStringLiteral("Denúncias espontâneas - antecipação parcial"), 46, QStringLiteral("COD DEN"),
    QStringLiteral("CODIGO_DN_EXP"), QStringLiteral("NUMERO DENÚNCIA"), QStringLiteral("NUMERO_DN_EXP"),
    QStringLiteral("DATA DA DENÚNCIA"), QStringLiteral("DATA"), QStringLiteral("DESCRIÇÃO RECEITA"), Align::Right, true};

}  // namespace

// ano is printed in the header and filters nothing here, so dados must already be limited to that
// year. The title stays number 36, from the record, whatever numero is.
void TFrRelatorios2::ImprimeAutosNotifAntTotal(fb::Query* dados, const QString& ano, int numero) {
    QuickRep14 = demonstrativo(kAutosTotal, ano, numero);
    relatorios::Visualiza(QuickRep14, dados, numero);
}

void TFrRelatorios2::ImprimeDenunciasEspAntTotal(fb::Query* dados, const QString& ano, int numero) {
    QuickRep15 = demonstrativo(kDenunciasTotal, ano, numero);
    relatorios::Visualiza(QuickRep15, dados, numero);
}

// Stored in a member of its own, so building the partial statement leaves the total one in
// QuickRep14 untouched.
void TFrRelatorios2::ImprimeAutosNotifAntParcial(fb::Query* dados, const QString& ano, int numero) {
    QuickRep16 = demonstrativo(kAutosParcial, ano, numero);
    relatorios::Visualiza(QuickRep16, dados, numero);
}

void TFrRelatorios2::ImprimeDenunciasEspAntParcial(fb::Query* dados, const QString& ano, int numero) {
    QuickRep17 = demonstrativo(kDenunciasParcial, ano, numero);
    relatorios::Visualiza(QuickRep17, dados, numero);
}

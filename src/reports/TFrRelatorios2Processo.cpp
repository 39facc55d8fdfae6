// Documents of the fiscal-action cases on the second report window: the
// receipt list of issued documents, the intimation letter and the
// start-of-audit term.

#include "reports/TFrRelatorios2.h"

#include "common/Rotinasgerais.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "report/Generator.h"
#include "reports/RelatoriosComum.h"

using report::Align;
using report::FontSpec;
using relatorios::Coluna;

namespace {

// Prints the papers of fiscal-action cases: one list over a query and two documents made from a
// record. ImprimeRelatAiNfLavrados lets MontaColunas lay out the columns, then replaces two detail
// elements with handlers that are worked out while printing, one of them through periodo and
// anoDaColuna. The letter and the start term put their text into a RichText detail and go to
// VisualizaDocumento without a query. UsuarioAtual and OrgaoAtual must be filled beforehand; the
// letter also uses the member TextoCarta as its work area.
report::Element handler(report::TextHandler h, QRectF r, FontSpec f = {}, Align a = Align::Left) {
    return report::Handler(std::move(h), r, f, a);
}

// The year of a service-order date of the current row, empty when the date
// is empty or no date (listed in the diagnostics, nothing asked).
QString anoDaColuna(const report::PrintContext& ctx, const QString& coluna) {
    // Stands before the try on purpose: a column the query does not deliver stops the report,
    // while a bad date in one row merely leaves a blank year. With no row there is nothing to
    // check the name against.
    if (!ctx.row().empty() && !ctx.row().has(coluna))
        throw report::Error(QStringLiteral("campo não encontrado: %1").arg(coluna).toStdString());
    const QString data = ctx.text(coluna);
    try {
        // AnoDaData reports a text it cannot read by throwing; the catch turns that into an empty
        // year, so one bad row does not end the list.
        return QString::number(Rotinasgerais::AnoDaData(data));
    } catch (const std::exception&) {
        ctx.note(QStringLiteral("linha %1: %2 sem data válida ('%3'), ano impresso vazio")
                     .arg(ctx.row().number())
                     .arg(coluna, data));
        return QString();
    }
}

// Year of OS_INI + " a " + year of OS_FIM; a service order without either
// year prints nothing.
QString periodo(const report::PrintContext& ctx) {
    // Without this check a list with no rows would go on to read dates that are not there and note
    // them in the diagnostics.
    if (ctx.row().empty()) return QString();
    const QString ini = anoDaColuna(ctx, QStringLiteral("OS_INI"));
    const QString fim = anoDaColuna(ctx, QStringLiteral("OS_FIM"));
    // Years 2019 and 2021 give "2019 a 2021". If one of them is missing the other still prints, as
    // in "2019 a " or " a 2021".
    return ini.isEmpty() && fim.isEmpty() ? QString() : ini + QStringLiteral(" a ") + fim;
}

}  // namespace

void TFrRelatorios2::ImprimeRelatAiNfLavrados(fb::Query* dados) {
    report::Layout l;
    l.name = QStringLiteral("Autos, notificações e termos lavrados");
    l.page.orientation = report::Orientation::Landscape;
    // The columns below are placed by hand to fill this width: the last one starts at 258 and is
    // 19 wide, which ends at 277.
    const double largura = 277;
    report::Band& h = l.pageHeader;
    relatorios::CabecalhoAdministracao(h, 0, 180);
    const QString usuario[3] = {UsuarioAtual.CADASTRO, UsuarioAtual.NOME, UsuarioAtual.FUNCAO};
    for (int i = 0; i < 3; ++i) h.add(report::Text(usuario[i], {185, i * 4.2, 92, 4.2}, FontSpec(8)));
    h.add(report::PrintDate(QStringLiteral("emitido em "), {185, 12.6, 92, 4.2}, FontSpec(8)));
    h.add(report::Text(QStringLiteral("RELATÓRIO DE AUTOS / NOTIFICAÇÕES / TERMOS ENCERRAMENTOS LAVRADOS"),
                       {0, 23, largura, 6}, FontSpec(12, true), Align::Center));
    const FontSpec grupo(7, true);
    // Each group heading is placed by the columns under it: this one ends at 68, where the first
    // NÚMERO column ends (50 + 18), and the next runs from NOME at 70 to the end of UF at 206.
    // They have to move with the columns.
    h.add(report::Text(QStringLiteral("LAVRATURA"), {0, 31, 68, 4}, grupo, Align::Center));
    h.add(report::Text(QStringLiteral("C O N T R I B U I N T E"), {70, 31, 136, 4}, grupo, Align::Center));
    h.add(report::Text(QStringLiteral("ORDEM DE SERVIÇO"), {208, 31, 50, 4}, grupo, Align::Center));
    h.height = 35;
    // "N. Ord." and "PERÍODO" are computed; the other columns print as the
    // dataset gives them.
    relatorios::MontaColunas(l,
                             {{QStringLiteral("CÓD."), QStringLiteral("CODIGO"), 0, 10, Align::Right},
                              {QStringLiteral("N. Ord."), QString(), 11, 10, Align::Right},
                              {QStringLiteral("DATA"), QStringLiteral("DATA_LAVRATURA"), 22, 16},
                              {QStringLiteral("TIPO"), QStringLiteral("TIPO_LAVRATURA"), 39, 10},
                              {QStringLiteral("NÚMERO"), QStringLiteral("NUMERO"), 50, 18},
                              {QStringLiteral("NOME"), QStringLiteral("NOME"), 70, 56},
                              {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 127, 24},
                              {QStringLiteral("INSCR. ESTADUAL"), QStringLiteral("INSCRICAO"), 152, 22},
                              {QStringLiteral("MUNICIPIO"), QStringLiteral("END_MUNICIPIO"), 175, 24},
                              {QStringLiteral("UF"), QStringLiteral("END_UF"), 200, 6},
                              {QStringLiteral("NÚMERO"), QStringLiteral("OS_NUMERO"), 208, 16},
                              {QStringLiteral("DATA"), QStringLiteral("OS_DATA"), 225, 16},
                              {QStringLiteral("PERÍODO"), QString(), 242, 17},
                              {QStringLiteral("Total do Débito"), QStringLiteral("TOT_PRINCIPAL"), 258, 19, Align::Right,
                               true, {QStringLiteral("TotaisA0")}}},
                             FontSpec(6.5, true), FontSpec(7), 4, 4);
    // The name ties three places together: the somaEm entry of the last column, this total and the
    // Total element in the footer. Renaming it means changing all three.
    l.addTotal(QStringLiteral("TotaisA0"), report::Scope::Report);
    // The two computed columns: the running number is the row's place in
    // the list, so every generation, also a print from the preview, starts
    // again at 1.
    l.detail.elements[1] = handler([](const report::PrintContext& c) { return QString::number(c.row().number()); },
                                   {11, 0, 10, 4}, FontSpec(7), Align::Right);
    // The indexes count the column list from zero: "N. Ord." is entry 1 and "PERÍODO" entry 12. A
    // column put in before them shifts both, and the handler would then replace the wrong cell.
    // The rectangles repeat left edge and width from the list and must change with it.
    l.detail.elements[12] = handler(periodo, {242, 0, 17, 4}, FontSpec(7));
    report::Band& f = l.pageFooter;
    f.add(report::PageNumber(QStringLiteral("Página %1"), {0, 0, 30, 4}, FontSpec(7), Align::Left));
    // The list doubles as a receipt: the recipient confirms the documents here and fills in date,
    // name and signature by hand in the row at 8 mm.
    f.add(report::Text(
        QStringLiteral("Recebí os autos, notificações fiscais e termos de encerramentos constantes da relação acima."),
        {32, 0, 190, 4}, FontSpec(8)));
    report::Element total = report::Total(QStringLiteral("TotaisA0"), {240, 0, 37, 4}, FontSpec(7, true));
    total.format = relatorios::FormatoValor();
    f.add(total);
    f.add(report::Text(QStringLiteral("Data:"), {32, 8, 20, 4}, FontSpec(8)));
    f.add(report::Text(QStringLiteral("Nome:"), {80, 8, 20, 4}, FontSpec(8)));
    f.add(report::Text(QStringLiteral("assinatura"), {180, 8, 30, 4}, FontSpec(8)));
    f.height = 13;
    QuickRep8 = l;
    relatorios::Visualiza(QuickRep8, dados);
}

void TFrRelatorios2::ImprimeCartaIntimacao(TInfCadAiNfTe aiNfTe) {
    const TInfCadContrib& contrib = aiNfTe.AcaoFiscal.Contrib;
    // The user's answer chooses the opening: yes gives the text about failed attempts to find the
    // person in charge, no the one about social confinement. Both end right before the
    // contributor's name, which is added next.
    const QString abertura =
        Rotinasgerais::Pergunta(QStringLiteral("modelo 1"))
            ? QStringLiteral("    Tendo em vista não ter encontrado, em reiteradas tentativas,  o responsável pela empresa ")
            : QStringLiteral("    Tendo em vista o confinamento social para combate do coronavirus, considerando os "
                             "riscos da intimação pessoal, em relação ao contribuinte ");
    // TIPO 1 and 2 are the values with a word of their own; another one yields an empty string.
    const QString palavra = aiNfTe.TIPO == 1   ? QStringLiteral("noficado")
                            : aiNfTe.TIPO == 2 ? QStringLiteral("autuado")
                                               : QString();
    // TextoCarta is a member and still holds the previous letter, so it is emptied first. It
    // serves twice: here its items are pieces of one sentence, further down they are whole lines.
    TextoCarta.clear();
    TextoCarta << abertura << contrib.NOME << QStringLiteral(", CNPJ ") + contrib.CNPJ
               << QStringLiteral(", estabelecida à ") + contrib.TextoEnderecoCompleto()
               << QStringLiteral(", venho solicitar que se digne obter a ciencia do ")
               << palavra + QStringLiteral(", no presente processo, por intimação desta inspetoria, ")
               << QStringLiteral("via Aviso de Recebimento dos Correios ou outra forma que parecer adequado a V.Sa.");
    // Joined with no separator, so the commas and spaces between the pieces have to be in the
    // pieces themselves. The result is saved before the list is emptied for its second use.
    const QString paragrafo = TextoCarta.join(QString());
    TextoCarta.clear();
    // From here on each item is a line of the letter and an empty item is a blank line; the join
    // with a line break below depends on that.
    TextoCarta << paragrafo << QString() << QString() << QStringLiteral("Nestes Termos")
               << QStringLiteral("Pede Deferimento") << QString() << QString()
               << OrgaoAtual.CIDADE + QStringLiteral("-") + OrgaoAtual.UF + QStringLiteral(", ") +
                      Rotinasgerais::TextoDataPorExtenso(aiNfTe.DATA_LAVRATURA)
               << QString() << QString();

    report::Layout l;
    l.name = QStringLiteral("Carta de intimação");
    const FontSpec fonte(12);
    l.title.add(report::Text(QStringLiteral("ILMO. SR. ") + OrgaoAtual.TITULAR_FUNCAO, {0, 10, 190, 6}, fonte));
    l.title.add(report::Text(QStringLiteral("REF.: Intimação - ") + aiNfTe.TextoTipo() + QStringLiteral(" ") +
                                 aiNfTe.NUMERO,
                             {0, 25, 190, 6}, fonte));
    l.title.height = 40;
    l.detail.add(report::RichText(relatorios::TextoRico(TextoCarta.join(QChar('\n'))), {0, 0, 190, 6}, fonte));
    // The signature sits in the summary and not in a page footer, so it belongs to the end of the
    // letter's text and not to the foot of each page.
    l.summary.add(report::Text(QStringLiteral("_____________________________________________________"),
                               {0, 6, 190, 6}, fonte, Align::Center));
    l.summary.add(report::Text(UsuarioAtual.NOME, {0, 12, 190, 6}, fonte, Align::Center));
    l.summary.add(report::Text(UsuarioAtual.FUNCAO + QStringLiteral(", cadastro ") + UsuarioAtual.CADASTRO,
                               {0, 18, 190, 6}, fonte, Align::Center));
    l.summary.height = 25;
    QuickRep21 = l;
    relatorios::VisualizaDocumento(QuickRep21);
}

// Contributor and auditor data come ready-made from termo, not from UsuarioAtual or a case record,
// so the caller has to fill its fields before the call.
void TFrRelatorios2::ImprimeTermoInicio(const TParTermoIniFiscaliz& termo) {
    report::Layout l;
    l.name = QStringLiteral("Termo de início de fiscalização");
    report::Band& h = l.pageHeader;
    relatorios::CabecalhoAdministracao(h, 0, 190);
    h.add(report::Text(QStringLiteral("TERMO DE INÍCIO DE FISCALIZAÇÃO"), {0, 25, 190, 7}, FontSpec(14, true),
                       Align::Center));
    h.add(report::Text(QStringLiteral("DADOS DO CONTRIBUINTE"), {0, 35, 190, 5}, FontSpec(9, true)));
    // The frame runs from 40 to 64 and has to enclose the last row, which ends at 58 + 5 = 63.
    h.add(report::Frame({0, 40, 190, 24}));
    const FontSpec rotulo(6), valor(10, true);
    h.add(report::Text(QStringLiteral("NOME"), {2, 41, 60, 3}, rotulo));
    h.add(report::Text(termo.NomeContrib, {2, 44, 186, 5}, valor));
    h.add(report::Text(QStringLiteral("ENDEREÇO"), {2, 50, 60, 3}, rotulo));
    h.add(report::Text(termo.EnderecoContrib, {2, 53, 186, 5}, valor));
    h.add(report::Text(QStringLiteral("CNPJ"), {2, 58, 60, 3}, rotulo));
    // On this row the value stands beside its label instead of under it, hence the left edge at 12
    // here and at 132 for the state registration.
    h.add(report::Text(termo.CnpjContrib, {12, 58, 60, 5}, valor));
    h.add(report::Text(QStringLiteral("INSCRIÇÃO ESTADUAL"), {100, 58, 30, 3}, rotulo));
    h.add(report::Text(termo.InscricaoContrib, {132, 58, 56, 5}, valor));
    h.height = 68;
    l.detail.add(report::RichText(relatorios::TextoRico(termo.TextoTermo()), {2, 2, 186, 6}, FontSpec(12)));
    l.detail.height = 10;
    report::Band& p = l.summary;
    p.add(report::Text(QStringLiteral("PREPOSTO FISCAL"), {0, 4, 190, 5}, FontSpec(9, true)));
    p.add(report::Frame({0, 9, 190, 30}));
    p.add(report::Text(QStringLiteral("Nome:"), {2, 10, 30, 3}, rotulo));
    p.add(report::Text(termo.NomeUsuario, {2, 13, 186, 5}, valor));
    p.add(report::Text(QStringLiteral("Cargo"), {2, 19, 30, 3}, rotulo));
    p.add(report::Text(termo.FuncaoUsuario, {2, 22, 120, 5}, valor));
    p.add(report::Text(QStringLiteral("Cadastro"), {130, 19, 30, 3}, rotulo));
    p.add(report::Text(termo.CodigoUsuario, {130, 22, 58, 5}, valor));
    // A label without a value: the space from here to the lower edge of the frame at 39 is left
    // for signing by hand.
    p.add(report::Text(QStringLiteral("Assinatura"), {2, 29, 30, 3}, rotulo));
    p.height = 40;
    QuickRep24 = l;
    relatorios::VisualizaDocumento(QuickRep24);
}

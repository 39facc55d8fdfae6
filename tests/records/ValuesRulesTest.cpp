// What the records compute beyond plain fields: note totals in cents,
// addresses, agreement and document texts, the start-of-audit term, date
// periods, the SPED count list, settings sections and grids.

#include "TestSupport.h"
#include "ini/IniFile.h"
#include "records/Classe_tinfempestab_2.h"
#include "records/TInfAcoesFiscais.h"
#include "records/TInfAcordos.h"
#include "records/TInfCadContrib.h"
#include "records/TInfCadastros.h"
#include "records/TInfOrgao.h"
#include "records/TInfProduto.h"
#include "records/TInfUsuario.h"
#include "ui/ScriptedDialogs.h"

#include <QTableWidget>

#include <gtest/gtest.h>

TEST(TotaisDaNota, DivergenceIsDecidedInWholeCents) {
    struct Caso {
        double nota, produtos, aVista, aPrazo;
        bool diverge;
    };
    // Two checks apply: note against products, and note against cash plus credit. In cents, 0.1 +
    // 0.2 and 0.3 are both 30 and agree, while 100.00 against 99.99 is 10000 against 9999 and
    // diverges. For 1e9 + 0.07 the cents reach 100000000007, which needs more than a 32-bit
    // integer.
    const Caso casos[] = {
        {100.00, 100.00, 60.00, 40.00, false},
        {0.3, 0.3, 0.1, 0.2, false},  // 0.1 + 0.2 is not exactly 0.3 in floating point
        {1234.56, 1234.56, 1000.00, 234.56, false},
        {19.99, 19.99, 9.99, 10.00, false},
        {100.00, 99.99, 100.00, 0, true},
        {100.00, 100.00, 99.99, 0, true},
        {100.00, 100.00, 100.01, 0, true},
        {0.01, 0, 0, 0, true},
        {-5.00, -5.00, -5.00, 0, false},
        {1e9 + 0.07, 1e9 + 0.07, 1e9, 0.07, false},
        {0, 0, 0, 0, false},
    };
    for (const Caso& c : casos) {
        TInfTotNota t;
        t.TotalNota = c.nota;
        t.TotalProdutos = c.produtos;
        t.TotalAVista = c.aVista;
        t.TotalAPrazo = c.aPrazo;
        EXPECT_EQ(t.TotaisDivergem(), c.diverge) << c.nota << " " << c.produtos << " " << c.aVista << " " << c.aPrazo;
        // The text must be empty exactly when the totals agree, so callers may use either method
        // as the test.
        EXPECT_EQ(t.TextoDivergencia().isEmpty(), !c.diverge) << c.nota;
    }
}

TEST(TotaisDaNota, MessageNamesEachDisagreementWithBrazilianAmounts) {
    ui::ScriptedDialogs dlg;
    ui::DialogsScope escopo(dlg);
    TInfTotNota t;
    t.TotalNota = 100;
    t.TotalProdutos = 90;
    // The credit total stays 0, so 100 = 100 + 0 holds and the message has just the products
    // sentence.
    t.TotalAVista = 100;
    EXPECT_EQ(t.TextoDivergencia(), "TOTAL DA NOTA (R$100,00) diverge do TOTAL DOS PRODUTOS (R$90,00)");

    t.TotalNota = t.TotalProdutos = 1234.56;
    t.TotalAVista = 1000;
    t.TotalAPrazo = 200;
    const QString segunda =
        "TOTAL DA NOTA (R$1.234,56) diverge do TOTAL (R$1.200,00) A VISTA (R$1.000,00) e A PRAZO (R$200,00)";
    EXPECT_EQ(t.TextoDivergencia(), segunda);

    // Now both checks fail: 1234.56 differs from 1000 for the products and from 1000 + 200 for the
    // payments. The sentences come in that order, separated by one line feed.
    t.TotalProdutos = 1000;
    EXPECT_EQ(t.TextoDivergencia(),
              "TOTAL DA NOTA (R$1.234,56) diverge do TOTAL DOS PRODUTOS (R$1.000,00)\n" + segunda);
    t.MostraDivergencia();
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_EQ(dlg.messages().first(), t.TextoDivergencia());

    TInfTotNota copia(t);
    copia.Limpa();
    EXPECT_FALSE(copia.TotaisDivergem());
    EXPECT_EQ(copia.TotalNota + copia.TotalProdutos + copia.TotalAVista + copia.TotalAPrazo, 0.0);
}

TEST(EnderecoDoContribuinte, JoinsStreetPartsExactlyAsStored) {
    struct Caso {
        const char *tipo, *nome, *numero, *complem, *bairro, *esperado;
    };
    // Type and name are joined by a space even when both are empty, which gives " ". Number,
    // complement and district are added with ", " if not empty, and two blanks count as filled,
    // hence "AV BRASIL,   ".
    const Caso casos[] = {
        {"RUA", "DAS FLORES", "10", "SALA 2", "CENTRO", "RUA DAS FLORES, 10, SALA 2, CENTRO"},
        {"RUA", "DAS FLORES", "", "", "CENTRO", "RUA DAS FLORES, CENTRO"},
        {"", "DAS FLORES", "10", "", "", " DAS FLORES, 10"},
        {"", "", "", "", "", " "},
        {"AV", "BRASIL", "  ", "", "", "AV BRASIL,   "},
    };
    for (const Caso& c : casos) {
        TInfCadContrib t;
        t.END_LOGRAD_TIPO = c.tipo;
        t.END_LOGRAD_NOME = c.nome;
        t.END_NUMERO = c.numero;
        t.END_COMPLEM = c.complem;
        t.END_BAIRRO = c.bairro;
        EXPECT_EQ(t.TextoEndereco(), c.esperado);
    }
    TInfCadContrib t;
    t.END_LOGRAD_TIPO = "RUA";
    t.END_LOGRAD_NOME = "A";
    t.END_UF = "PE";
    EXPECT_EQ(t.TextoEnderecoCompleto(), "RUA A, PE");
}

TEST(TextosDeRegistros, AgreementDocumentAndTermTexts) {
    TInfCadAcordosInter acordo;
    // The code and three texts are joined by spaces even when empty, so a new record gives "0" and
    // three blanks. The end date is different: it adds its space only when it is filled.
    EXPECT_EQ(acordo.TextoAcordo(), "0   ");
    acordo.CODIGO = 3;
    acordo.PROTOC_NUM = "41/08";
    acordo.PROTOC_DATA = "04/04/2008";
    acordo.PROTOC_VIG_INI = "01/05/2008";
    EXPECT_EQ(acordo.TextoAcordo(), "3 41/08 04/04/2008 01/05/2008");
    acordo.PROTOC_VIG_FIM = "31/12/2020";
    EXPECT_EQ(acordo.TextoAcordo(), "3 41/08 04/04/2008 01/05/2008 31/12/2020");

    TInfCadAiNfTe ai;
    ai.NUMERO = "77";
    ai.DATA_LAVRATURA = "02/02/2022";
    // Types 1 to 3 have a name; other numbers tried here, 4 and 0, fall back to the same text,
    // which then also appears in the identification.
    const std::pair<int, const char*> tipos[] = {{1, "NOTIFICAÇÃO FISCAL"},
                                                 {2, "AUTO DE INFRAÇÃO"},
                                                 {3, "TERMO DE ENCERRAMENTO"},
                                                 {4, "TIPO NÃO PREVISTO"},
                                                 {0, "TIPO NÃO PREVISTO"}};
    for (const auto& [tipo, texto] : tipos) {
        ai.TIPO = tipo;
        EXPECT_EQ(ai.TextoTipo(), QString::fromUtf8(texto));
        EXPECT_EQ(ai.TextoIdentificacao(), QString::fromUtf8(texto) + " 77, lavrado em 02/02/2022");
    }

    TParTermoIniFiscaliz termo;
    termo.TextoLivre = "texto livre";
    EXPECT_EQ(termo.TextoTermo(), "");  // never marked as filled
    termo.ok = true;
    EXPECT_EQ(termo.TextoTermo(), "texto livre");
    // Blanks count as a free text and are returned unchanged; the standard sentence is built only
    // after the text is really empty.
    termo.TextoLivre = "   ";
    EXPECT_EQ(termo.TextoTermo(), "   ");
    termo.TextoLivre.clear();
    termo.DataTermo = "05/03/2021";
    termo.NumeroOs = "1234";
    // The date 05/03/2021 is written out as day, month name and year, with the month as "marco"
    // without the cedilla. The comparison is exact, so the spelling belongs to the expected
    // result.
    EXPECT_EQ(termo.TextoTermo(),
              QString::fromUtf8("AOS 05 de marco de 2021, atendendo à Ordem de Serviço número 1234 iniciamos a "
                                "fiscalização do contribuinte acima, coletando exclusivamente as informações "
                                "eletrônicas da mesma junto aos Sistemas Sefaz."));
    termo.Limpa();
    EXPECT_FALSE(termo.ok);
    EXPECT_EQ(termo.NumeroOs, "");
}

TEST(PeriodoDeDatas, ContainsDatesBetweenBothEndsIncluded) {
    TDataPeriodo p;
    p.DataInicio = "01/01/2020";
    p.DataFinal = "31/12/2020";
    // The dates must be compared as dates: as plain text, "02/03/2021" and "31/12/2019" would both
    // sort between the two ends and be accepted. An empty text and 31/02/2020, which is no
    // calendar day, are outside.
    const std::pair<const char*, bool> casos[] = {{"15/06/2020", true},  {"01/01/2020", true}, {"31/12/2020", true},
                                                  {"02/03/2021", false}, {"31/12/2019", false}, {"05/01/2020", true},
                                                  {"", false},           {"31/02/2020", false}};
    for (const auto& [data, dentro] : casos) EXPECT_EQ(p.Contem(data), dentro) << data;
    TDataPeriodo vazio;
    // Without its two ends a period contains nothing; it is not treated as unlimited.
    EXPECT_FALSE(vazio.Contem("15/06/2020"));
}

TEST(ListaSped, KeepsEveryAddedCountLineInOrder) {
    TListaSpedEcfIcmsR9900 lista;
    EXPECT_FALSE(lista.ok);
    lista.Adiciona("0000", 1);
    EXPECT_TRUE(lista.ok);
    // The same register code added twice gives two entries; counts are not merged.
    lista.Adiciona("0000", 1);
    lista.Adiciona("9900", 3);
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.Items(1).registro, "0000");
    EXPECT_EQ(lista.Items(2).quantidade, 3);
    lista.Limpa();
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_FALSE(lista.ok);
}

TEST(Orgao, IsUsableWhenTheSixRequiredTextsAreFilled) {
    TInfOrgao o;
    EXPECT_FALSE(o.Ok());
    o.CarregaDaLista({"DIRETORIA", "DIR", "INSPETORIA", "INSP", "RESUMO", "REPARTICAO"});
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.CODIGO, "0");
    EXPECT_TRUE(o.Ok());  // head of office, city and state may be empty
    // Ok looks at the texts and not just at the ok field: emptying one of the six required ones
    // makes it false, and filling the optional ones does not make up for it.
    o.REPART_INTIMA.clear();
    o.TITULAR_NOME = "CHEFE";
    o.CIDADE = "RECIFE";
    o.UF = "PE";
    EXPECT_FALSE(o.Ok());

    TInfOrgao parcial;
    parcial.CIDADE = "OLINDA";
    // The fields are filled one after another, so a list of three sets the first three and then
    // throws on the fourth. Nothing is rolled back: MURZA already holds "C", while CIDADE, which
    // the list does not cover, keeps its value.
    EXPECT_THROW(parcial.CarregaDaLista({"A", "B", "C"}), std::out_of_range);
    EXPECT_EQ(parcial.MURZA, "C");
    EXPECT_EQ(parcial.CIDADE, "OLINDA");
}

TEST(Orgao, SettingsSectionRoundTripsAndAMissingSectionKeepsTheValues) {
    testsupport::TempFolder pasta;
    ini::IniFile ini(pasta.file("Brevanton2.cfg"));
    TInfOrgao vazio;
    vazio.QUZ = "MANTIDO";
    // The file has no ORGAO section yet. The current values act as defaults, and the flag is set
    // all the same, so it does not prove that anything was read.
    vazio.RestauraIni(ini);
    EXPECT_TRUE(vazio.ok);
    EXPECT_EQ(vazio.QUZ, "MANTIDO");

    TInfOrgao o;
    o.CarregaDaLista({"DIRETORIA", "DIR", QString::fromUtf8("INSPETORIA DO AÇÚCAR"), "INSP", "RES", "REP"});
    o.TITULAR_NOME = "CHEFE";
    o.UF = "PE";
    o.SalvaIni(ini);
    EXPECT_EQ(ini.ReadSection("ORGAO"), QStringList({"CODIGO", "QUZ", "QUZ_ABREV", "MURZA", "MURZA_ABREV", "RESUMIDO",
                                                     "REPART_INTIMA", "TITULAR_NOME", "TITULAR_FUNCAO", "CIDADE",
                                                     "UF"}));
    TInfOrgao lido;
    lido.RestauraIni(ini);
    EXPECT_TRUE(lido.Ok());
    EXPECT_EQ(lido.MURZA, QString::fromUtf8("INSPETORIA DO AÇÚCAR"));
    EXPECT_EQ(lido.TITULAR_NOME, "CHEFE");
    EXPECT_EQ(lido.CIDADE, "");
    EXPECT_EQ(lido.CODIGO, "0");
}

TEST(Orgao, GridShowsElevenNamesAndValues) {
    QTableWidget grade;
    TInfOrgao o;
    o.UF = "PE";
    o.MostraNaGrade(&grade);
    ASSERT_EQ(grade.rowCount(), 11);
    ASSERT_EQ(grade.columnCount(), 2);
    EXPECT_EQ(grade.columnWidth(0), 200);
    EXPECT_EQ(grade.columnWidth(1), 400);
    EXPECT_EQ(grade.item(0, 0)->text(), "CODIGO");
    // REPART_INTIMA is at row 8 here but at index 6 in the settings section, so the two orders are
    // independent.
    EXPECT_EQ(grade.item(8, 0)->text(), "REPART_INTIMA");
    EXPECT_EQ(grade.item(10, 1)->text(), "PE");
    EXPECT_EQ(grade.item(3, 1)->text(), "");

    TInfTotApuIcms tot;
    tot.ValorContabil = 5;
    tot.Diferenca = 1;
    tot.Limpa();
    EXPECT_EQ(tot.ValorContabil + tot.BaseCalculo + tot.Imposto + tot.Isentas + tot.Outras + tot.Retido +
                  tot.Diferenca,
              0.0);
}

TEST(Usuario, SettingsGridAndFiscalAgentLine) {
    // UsuarioAtual is shared by the whole program, so it is saved here and put back below. The
    // checks in between are all EXPECT, which do not leave the function; an ASSERT failing there
    // would skip the restore.
    const TInfUsuario antes = UsuarioAtual;
    EXPECT_EQ(TextoPrepostoFiscal(), QString::fromUtf8("PREPOSTO FISCAL:  - FUNÇÃO:  - CADASTRO: 0"));

    testsupport::TempFolder pasta;
    ini::IniFile ini(pasta.file("Brevanton2.cfg"));
    TInfUsuario u;
    u.CODIGO = "3";
    u.NOME = "ANA";
    u.RestauraIni(ini);  // no [USUARIO]: values kept, flag set
    EXPECT_TRUE(u.ok);
    EXPECT_EQ(u.NOME, "ANA");
    EXPECT_FALSE(u.AssinaturaPronta());  // no function
    u.FUNCAO = "AUDITORA";
    u.CADASTRO = "777";
    EXPECT_TRUE(u.AssinaturaPronta());
    u.SalvaIni(ini);
    // The registration number is not in the user section; it goes to a section and key both named
    // CADASTRO, and restoring reads it back from there.
    EXPECT_EQ(ini.ReadSection("USUARIO"), QStringList({"CODIGO", "NOME", "FUNCAO"}));
    EXPECT_EQ(ini.ReadString("CADASTRO", "CADASTRO", ""), "777");

    // Cleared first, so that the values in the line below can come only from the file.
    UsuarioAtual.Limpa();
    UsuarioAtual.RestauraIni(ini);
    EXPECT_EQ(TextoPrepostoFiscal(), QString::fromUtf8("PREPOSTO FISCAL: ANA - FUNÇÃO: AUDITORA - CADASTRO: 777"));
    UsuarioAtual = antes;

    QTableWidget grade;
    TInfUsuario().MostraNaGrade(&grade);
    ASSERT_EQ(grade.rowCount(), 10);
    EXPECT_EQ(grade.columnWidth(1), 800);
    EXPECT_EQ(grade.item(3, 0)->text(), "LARGURA_ASSINA");
    EXPECT_EQ(grade.item(3, 1)->text(), "0");
    EXPECT_EQ(grade.item(9, 1)->text(), "0");
    EXPECT_EQ(grade.item(8, 0)->text(), "FUNCAO");
}

namespace {

TInfExerc Exercicio(const char* inicio, const char* fim) {
    TInfExerc e;
    e.CODESTAB = "5";
    e.DATAINICIO = inicio;
    e.DATAFIM = fim;
    e.DESCRICAO = "EXERCICIO";
    return e;
}

}  // namespace

TEST(EstabelecimentoCompleto, DumpAndGridCarryCompanyEstablishmentAndYears) {
    TInfEstab_2 e;
    // The line already in the list must survive, which shows that Descreve appends and does not
    // clear.
    QStringList linhas{"antes"};
    e.Descreve(linhas);
    // The sum follows the blocks of the dump: the existing line, 2 + 5 for the company, 3 around
    // the establishment heading, 20 fields and one closing line. The fields therefore run from
    // index 11 to 30.
    ASSERT_EQ(linhas.size(), 1 + 2 + 5 + 3 + 20 + 1);
    EXPECT_EQ(linhas.at(1), "EMPRESA");
    EXPECT_EQ(linhas.at(9), "ESTABELECIMENTO");
    EXPECT_EQ(linhas.at(11), "CODIGO               =");
    EXPECT_EQ(linhas.at(30), "REFERENCIA           =");

    e.ok = true;
    e.CODIGO = "5";
    e.NOME = "LOJA";
    e.CNPJ = "123";
    e.MUNICIPIO = "";
    e.UF = "PE";
    e.LOGRADOURO = " RUA, A ";
    e.Empresa.codigo = "2";
    e.Empresa.fantasia = "FANTASIA";
    e.Exercicios << Exercicio("01/01/2020", "31/12/2020") << Exercicio("01/01/2021", "31/12/2021");
    // The blanks around the street are trimmed and its inner comma is kept. UF is filled, but it
    // is written only together with a municipality.
    EXPECT_EQ(e.TextoEndereco(), "RUA, A");  // no municipality, so no state

    // Only NOME and CNPJ were set, yet the lower-case nome and cnpj of the copy hold the same
    // values. The copy also takes the list of years, unlike the product record, whose copies start
    // with an empty one.
    TInfEstab_2 copia(e);
    EXPECT_EQ(copia.nome, "LOJA");
    EXPECT_EQ(copia.cnpj, "123");
    ASSERT_EQ(copia.Exercicios.size(), 2);
    linhas.clear();
    copia.Descreve(linhas);
    EXPECT_TRUE(linhas.contains("nome                 =LOJA"));
    EXPECT_EQ(linhas.last(), copia.Exercicios.last().DescreveEmLinha());

    QTableWidget grade;
    copia.MostraGrade(&grade);
    ASSERT_EQ(grade.rowCount(), 18);
    EXPECT_EQ(grade.columnCount(), 3);
    EXPECT_EQ(grade.columnWidth(2), 400);
    EXPECT_EQ(grade.item(0, 2)->text(), "2");
    EXPECT_EQ(grade.item(1, 2)->text(), "FANTASIA");
    EXPECT_EQ(grade.item(3, 0)->text(), "ESTABELECIMENTO");
    EXPECT_EQ(grade.item(10, 0)->text(), "EXERCICIO");
    // The second year ends the grid: its start date is in row 16 and its end date in row 17, the
    // last one.
    EXPECT_EQ(grade.item(16, 2)->text(), "01/01/2021");
    EXPECT_EQ(grade.item(17, 1)->text(), "DATA FIM");

    // Clearing also empties the company and the years; the source still has its two, so the copy
    // did not share its list.
    copia.Limpa();
    EXPECT_FALSE(copia.Ok());
    EXPECT_TRUE(copia.Exercicios.isEmpty());
    EXPECT_EQ(copia.Empresa.codigo, "");
    EXPECT_EQ(e.Exercicios.size(), 2);
}

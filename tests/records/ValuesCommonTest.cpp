// The operations every value record shares: a cleared state, copies that
// carry the loaded flag, clearing, and the text dump; and the records whose
// copy, clear or dump differ from that form.

#include "records/Geralbrevanton_0.h"
#include "records/TInfAcoesFiscais.h"
#include "records/TInfAnexos.h"
#include "records/TInfAutoridade.h"
#include "records/TInfMva.h"
#include "records/TInfNcm.h"
#include "records/TInfNotas.h"
#include "records/TInfOrgao.h"
#include "records/TParamImporta.h"
#include "records/TInfUsuario.h"
#include "records/TInfVistorias.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// A filled record in which the columns have different values, so that a swapped or missing one
// shows in the dump. ok must be set, as the dump of this kind of record stays empty without it.
TInfOrdServ1 OrdemCarregada() {
    TInfOrdServ1 os;
    os.NUMERO = -7;
    os.DATA = "05/03/2021";
    os.PERIODO_INI = "01/01/2019";
    os.PERIODO_FIM = "31/12/2019";
    os.CAMPO1 = 1;
    os.CAMPO2 = 22;
    os.CODIGOIMP = 333;
    os.ok = true;
    return os;
}

}  // namespace

TEST(ValoresComuns, NewRecordIsEmptyAndDumpsNothingButStillShowsAnEmptyBox) {
    ui::ScriptedDialogs dlg;
    ui::DialogsScope escopo(dlg);

    TInfCadNotaSai nota;
    EXPECT_FALSE(nota.Ok());
    EXPECT_TRUE(!nota);
    EXPECT_EQ(nota.CODIGO, 0);
    EXPECT_EQ(nota.DESCONTO, 0.0);
    EXPECT_EQ(nota.NATOP, "");
    // Starts with a line from earlier use to show that Descreve empties the list before it looks
    // at the flag.
    QStringList linhas{"linha antiga"};
    EXPECT_FALSE(nota.Descreve(linhas));
    EXPECT_TRUE(linhas.isEmpty());  // cleared even though nothing is written
    EXPECT_EQ(nota.TextoDados(), "");
    // An unloaded record still opens its box, with an empty text, so callers who want no box must
    // check Ok() first.
    nota.MostraDados();
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_EQ(dlg.messages().first(), "");

    TInfRegReuneNcm reune;
    EXPECT_EQ(reune.TextoDados(), "");
}

TEST(ValoresComuns, DumpWritesColumnNameColonBlankAndValueEndingEveryLineWithCrLf) {
    TInfOrdServ1 os = OrdemCarregada();
    EXPECT_EQ(os.TextoDados(),
              "NUMERO: -7\r\nDATA: 05/03/2021\r\nPERIODO_INI: 01/01/2019\r\nPERIODO_FIM: 31/12/2019\r\n"
              "CAMPO1: 1\r\nCAMPO2: 22\r\nCODIGOIMP: 333\r\n");

    TInfOrdServ2 os2;
    // With the flag set and no field filled, each column is still written: numbers as 0, and texts
    // as nothing after the colon and its blank.
    os2.ok = true;
    QStringList linhas;
    // Uses the form that takes a pointer; the other tests pass a reference. The order of the
    // columns belongs to each record: CAMPO1 comes second here but fifth in the dump above.
    ASSERT_TRUE(os2.Descreve(&linhas));
    EXPECT_EQ(linhas, QStringList({"NUMERO: 0", "CAMPO1: 0", "DATA: ", "PERIODO_INI: ", "PERIODO_FIM: ",
                                   "CODIGOIMP: 0"}));
}

TEST(ValoresComuns, RealsAreDumpedCutToTheirWholePartTowardZero) {
    struct Caso {
        double valor;
        const char* texto;
    };
    // Negative values tell cutting from rounding down: -3.7 gives -3, where rounding down would
    // give -4. -0.5 must give "0" without a sign, and the last value does not fit in 32 bits.
    const Caso casos[] = {{1234.99, "1234"}, {12.99, "12"}, {-3.7, "-3"}, {-0.5, "0"},
                          {0.4, "0"},        {1999.99, "1999"}, {0, "0"}, {-1234567890123.99, "-1234567890123"}};
    for (const Caso& c : casos) {
        TInfCadNotaSai nota;
        nota.ok = true;
        nota.VLRTOTNOTA = c.valor;
        QStringList linhas;
        nota.Descreve(linhas);
        // contains compares whole lines, so a value that merely begins with the expected digits
        // does not pass.
        EXPECT_TRUE(linhas.contains(QStringLiteral("VLRTOTNOTA: ") + c.texto)) << c.valor;
    }
}

TEST(ValoresComuns, CopyCarriesTheFlagAndClearingTheCopyLeavesTheSourceAlone) {
    TInfCadNotaEnt nota;
    nota.CODIGO = "10";
    nota.DESCONTO = 1.5;
    nota.Remetente.NOME = "REMETENTE";
    nota.Remetente.ok = true;
    nota.ok = true;

    TInfCadNotaEnt copia(nota);
    EXPECT_TRUE(copia.Ok());
    EXPECT_EQ(copia.CODIGO, "10");
    EXPECT_EQ(copia.Remetente.NOME, "REMETENTE");
    // Clearing must reach the nested sender record and its own flag, not just the outer fields.
    copia.Limpa();
    EXPECT_FALSE(copia.Ok());
    EXPECT_EQ(copia.CODIGO, "");
    EXPECT_EQ(copia.DESCONTO, 0.0);
    EXPECT_EQ(copia.Remetente.NOME, "");
    EXPECT_FALSE(copia.Remetente.ok);
    // The copy shares nothing with its source, so clearing one leaves the other loaded.
    EXPECT_TRUE(nota.Ok());
    EXPECT_EQ(nota.Remetente.NOME, "REMETENTE");

    TInfCadNotaEnt atribuida;
    atribuida = nota;
    // The source has its flag set, so this compares two filled dumps and not two empty ones.
    EXPECT_EQ(atribuida.TextoDados(), nota.TextoDados());
    TInfCadNotaEnt outra;
    EXPECT_EQ(&outra.Copia(nota), &outra);
    EXPECT_TRUE(outra.Ok());

    TInfAudEmitDest emitente;
    emitente.CODIGO = "1";
    emitente.REG_TRIB_DATA = "01/01/2020";
    emitente.ok = true;
    TInfAudEmitDest emitCopia(emitente);
    EXPECT_TRUE(emitCopia.ok);
    EXPECT_EQ(emitCopia.REG_TRIB_DATA, "01/01/2020");
}

TEST(ValoresComuns, OlderFormRecordsClearTheirCodesToZeroText) {
    TInfProcFormato formato;
    formato.codigo = "9";
    formato.ok = true;
    formato.Limpa();
    // In these records a cleared code is the text "0", so testing it with isEmpty would take it
    // for a real code.
    EXPECT_EQ(formato.codigo, "0");
    EXPECT_FALSE(formato.Ok());
    // Freshly built temporaries show that the constructor leaves the same "0" as Limpa.
    EXPECT_EQ(TInfServidor().cadastro, "0");
    EXPECT_EQ(TInfVistProcCateg().codigo, "0");
    EXPECT_EQ(TInfProcTipo().codigo, "0");
    EXPECT_EQ(TInfVistOs().codigo, "0");
    EXPECT_EQ(TInfUsuario().CADASTRO, "0");
    TInfVistCadPadrao padrao;
    EXPECT_FALSE(padrao.Ok());
    EXPECT_EQ(padrao.CODIGO + padrao.SERVIDOR + padrao.CATEGORIA + padrao.TIPO + padrao.FORMATO + padrao.OS +
                  padrao.COD_SITUACAO + padrao.CONTROLE,
              0);
}

TEST(ValoresComuns, SettingsColoursClearToYellowAndLime) {
    TConfigApl cfg;
    // Clearing restores usable colours instead of 0. 65535 is 0x00FFFF, yellow when red is the low
    // byte, and 65280 is 0x00FF00, lime.
    EXPECT_EQ(cfg.CorTelaAntTotal, 65535);
    EXPECT_EQ(cfg.CorTelaAntParcial, 65280);
    EXPECT_FALSE(cfg.ok);
    cfg.CorTelaAntTotal = 1;
    TConfigApl copia(cfg);
    EXPECT_EQ(copia.CorTelaAntTotal, 1);
    copia.Limpa();
    EXPECT_EQ(copia.CorTelaAntTotal, 65535);
    EXPECT_EQ(copia.CorTelaAntParcial, 65280);
}

TEST(ValoresComuns, DerivedAnnexRecordClearsAndCopiesItsBaseAndItsOwnFields) {
    TInfAnexoProcAntec anexo;
    anexo.Titulo1 = QString::fromUtf8("ANTECIPAÇÃO TOTAL");
    anexo.Titulo2 = QString::fromUtf8("EXERCÍCIO 2020");
    anexo.Orientacao = 2;
    anexo.IncluiDemonstMva = 1;
    anexo.TipoAntecipacao = 3;
    // Fills the notice, its action and the action's taxpayer, so that copying and clearing are
    // followed through every nested level.
    anexo.AiNfTe.NUMERO = "AI-1";
    anexo.AiNfTe.ok = true;
    anexo.AiNfTe.AcaoFiscal.CODIGO = 8;
    anexo.AiNfTe.AcaoFiscal.Contrib.NOME = "CONTRIBUINTE";

    TInfAnexoProcAntec copia;
    // One call on the derived record must take the base's fields as well; forgetting the base
    // would lose the titles.
    copia.Copia(anexo);
    EXPECT_EQ(copia.IncluiDemonstMva, 1);
    EXPECT_EQ(copia.TipoAntecipacao, 3);
    EXPECT_EQ(copia.Titulo1, anexo.Titulo1);
    EXPECT_EQ(copia.AiNfTe.NUMERO, "AI-1");
    EXPECT_EQ(copia.AiNfTe.AcaoFiscal.Contrib.NOME, "CONTRIBUINTE");

    copia.Limpa();
    EXPECT_EQ(copia.Titulo1, "");
    EXPECT_EQ(copia.Titulo2, "");
    EXPECT_EQ(copia.Orientacao + copia.IncluiDemonstMva + copia.TipoAntecipacao, 0);
    EXPECT_FALSE(copia.AiNfTe.ok);
    EXPECT_EQ(copia.AiNfTe.AcaoFiscal.CODIGO, 0);
    EXPECT_EQ(copia.AiNfTe.AcaoFiscal.Contrib.NOME, "");
    // Clearing the copy must not reach the source, not even at the deepest level.
    EXPECT_EQ(anexo.AiNfTe.AcaoFiscal.Contrib.NOME, "CONTRIBUINTE");
}

TEST(ValoresComuns, NoticeDumpEndsWithTheActionHeadingWhenTheActionWasNotFound) {
    TInfCadAiNfTe ai;
    ai.CODIGO = 4;
    ai.COD_ACAOFISCAL = 8;
    ai.DATA_LAVRATURA = "10/10/2020";
    ai.TIPO = 2;
    ai.NUMERO = "123/2020";
    ai.ok = true;
    QStringList linhas;
    ASSERT_TRUE(ai.Descreve(linhas));
    // Seven columns, an empty line, the heading and another empty line make ten. Nothing follows
    // the heading because the action's flag is not set.
    EXPECT_EQ(linhas, QStringList({"CODIGO: 4", "COD_ACAOFISCAL: 8", "GR_ACAOFISCAL: 0", "DATA_LAVRATURA: 10/10/2020",
                                   "TIPO: 2", "NUMERO: 123/2020", "CONTROLE: 0", "",
                                   QString::fromUtf8("AÇÃO FISCAL:"), ""}));

    // The action found, its taxpayer not: exactly five lines of the action.
    ai.AcaoFiscal.ok = true;
    ai.AcaoFiscal.CODIGO = 8;
    ai.AcaoFiscal.CODCONTRIB = "12345678000199";
    QStringList acao;
    ASSERT_TRUE(ai.AcaoFiscal.Descreve(acao));
    EXPECT_EQ(acao, QStringList({"CODIGO: 8", "CODCONTRIB: 12345678000199", "DESCRICAO: ", "OBSERVACOES: ",
                                 "CONTROLE: 0"}));
    ai.Descreve(linhas);
    // The ten lines from before plus the five of the action. Descreve starts by emptying the list,
    // so the earlier contents do not add to the count.
    EXPECT_EQ(linhas.size(), 15);
    EXPECT_EQ(linhas.last(), "CONTROLE: 0");

    // With its taxpayer the action's lines are followed by the taxpayer's.
    ai.AcaoFiscal.Contrib.ok = true;
    ai.AcaoFiscal.Contrib.INSCRICAO = 99;
    ai.Descreve(linhas);
    // The taxpayer adds 16 lines to the 15, so its first one is at index 15. In its EMAIL line a
    // blank stands before the colon, unlike in the other lines checked here.
    EXPECT_EQ(linhas.size(), 31);
    EXPECT_EQ(linhas.at(15), "INSCRICAO: 99");
    EXPECT_TRUE(ai.TextoDados().endsWith("EMAIL : \r\n"));
}

TEST(ValoresComuns, CfopDumpAppendsFourLinesWithoutClearingOrLookingAtTheFlag) {
    // ok is left unset on purpose, since this record is dumped regardless of it. CONTROLE is
    // filled but is not among the four lines.
    TInfCfop cfop;
    cfop.CODIGO = "5102";
    cfop.CONTROLE = "1";
    QStringList linhas;
    cfop.Descreve(linhas);
    cfop.Descreve(linhas);
    // Two calls give twice four lines because the second appends, so a caller who reuses a list
    // must clear it first.
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(linhas.mid(0, 4), QStringList({"CODIGO: 5102", "TIPO: ", "DESCRICAO: ", "EXPLICACAO: "}));
}

TEST(ValoresComuns, NewMvaHasUndecidedMarksAndADumpOfEmptyLevels) {
    TInfMva mva;
    EXPECT_FALSE(mva.Ok());
    EXPECT_TRUE(mva.Vazio());
    EXPECT_FALSE(mva.SemCodigoMva());
    EXPECT_FALSE(mva.Antecipa());
    // -1 stands for undecided and is distinct from 0 and 1. SemCodigoMva and Antecipa answer false
    // for it, so a caller who needs the difference must read the field itself.
    EXPECT_EQ(mva.SemCodMva, -1);
    EXPECT_EQ(mva.MarcaAntecipar, -1);
    // An empty item code counts as 0, while a code that is not a number, such as "12a" below,
    // throws.
    EXPECT_EQ(mva.NumeroItem(), 0);

    QStringList linhas{"ja estava"};
    mva.DescreveEmLista(linhas);
    // The summary is appended after the line already there and does not look at the flag. Empty
    // levels keep their separators, and the amount is written with a decimal comma.
    const QStringList esperado{"ja estava",
                               "DADOS DO ANEXO I",
                               "",
                               "CodMva = ",
                               "SemCodMva = -1",
                               "MarcaAntecipar = -1",
                               "",
                               "VIGENCIA: 0 -  -  - ",
                               "GRUPO:  -  - ",
                               "SUB GRUPO:  -  - ",
                               "ITEM 2:  -  -  -  - ",
                               "ITEM:  -  -  -  - ",
                               QString::fromUtf8("SUB ÍTEM: 0 - 0 -  -  - 0,00")};
    EXPECT_EQ(linhas, esperado);

    // What a picker returns for "no MVA code".
    mva.ok = true;
    mva.SemCodMva = 1;
    EXPECT_TRUE(mva.SemCodigoMva());
    EXPECT_EQ(mva.CodigoMva(), "");
    mva.MarcaAntecipar = 1;
    EXPECT_TRUE(mva.Antecipa());
    TInfMva copia(mva);
    EXPECT_TRUE(copia.SemCodigoMva());
    copia.Limpa();
    // Limpa returns both marks to -1. Setting them to 0 would turn undecided into a decision.
    EXPECT_EQ(copia.SemCodMva, -1);
    EXPECT_EQ(copia.MarcaAntecipar, -1);

    mva.Item.CODIGO = "12a";
    EXPECT_THROW(mva.NumeroItem(), std::exception);
}

TEST(ValoresComuns, MvaSummaryAndGroupBoxesShowTheirLinesLoadedOrNot) {
    ui::ScriptedDialogs dlg;
    ui::DialogsScope escopo(dlg);
    TInfMva mva;
    mva.Grupo.CODIGO = "12";
    mva.Grupo.CODVIGENCIA = "3";
    mva.Grupo.DESCRICAO = "BEBIDAS";
    // Neither the record nor its group has its flag set, yet both boxes show their text, unlike
    // the empty box of an unloaded note.
    mva.MostraResumo();
    mva.Grupo.MostraDados();
    ASSERT_EQ(dlg.messages().size(), 2);
    const QStringList resumo = dlg.messages().at(0).split("\r\n");
    ASSERT_EQ(resumo.size(), 9);  // eight lines, each ended by CR LF
    EXPECT_EQ(resumo.at(3), "-> GRUPO: 12 - 3 - BEBIDAS");
    EXPECT_EQ(dlg.messages().at(1), "CODIGO: 12\r\nCODVIGENCIA: 3\r\nDESCRICAO: BEBIDAS\r\n");
}

TEST(ValoresComuns, OlderMvaIsValidOnlyWhenItsFourLevelsAreLoaded) {
    TInfMva_2 mva;
    mva.ok = true;
    // Ok() is worked out from the levels Vigencia, Grupo, SubGrupo and Item2; the record's own
    // flag does not make it valid.
    EXPECT_FALSE(mva.Ok());
    mva.Vigencia.ok = mva.Grupo.ok = mva.SubGrupo.ok = true;
    EXPECT_FALSE(mva.Ok());
    mva.Item2.ok = true;
    EXPECT_TRUE(mva.Ok());
    // Dropping the record's own flag, with Item and SubSubGrupo unset as well, changes nothing
    // while the four levels are loaded. Losing one of the four is enough to make it invalid.
    mva.ok = false;
    mva.Item.ok = false;
    mva.SubSubGrupo.ok = false;
    EXPECT_TRUE(mva.Ok());
    mva.Grupo.ok = false;
    EXPECT_FALSE(mva.Ok());
}

TEST(ValoresComuns, EcfImportParametersCopyAndClearIndependently) {
    TParamCriaRegImpEcf p;
    EXPECT_FALSE(p.ok);
    p.DESCRICAO = "D";
    p.NOME = "N";
    p.CNPJ = "C";
    p.INSCESTAD = "I";
    p.DATA_IMPORTA = "01/01/2021";
    p.HORA_IMPORTA = "10:00:00";
    p.ARQUIVO = "a.txt";
    TParamCriaRegImpEcf copia(p);
    // The seven values differ, so a field left out or copied into the wrong place shows up in this
    // one comparison.
    EXPECT_EQ(QStringList({copia.DESCRICAO, copia.NOME, copia.CNPJ, copia.INSCESTAD, copia.DATA_IMPORTA,
                           copia.HORA_IMPORTA, copia.ARQUIVO}),
              QStringList({"D", "N", "C", "I", "01/01/2021", "10:00:00", "a.txt"}));
    copia.Limpa();
    EXPECT_EQ(copia.ARQUIVO, "");
    EXPECT_EQ(p.ARQUIVO, "a.txt");
    TParamImportaTef tef;
    // The joined text is empty only if all three parts are.
    EXPECT_EQ(tef.DESCRICAO + tef.ARQUIVO + tef.DATAINIEXERC, "");
    EXPECT_FALSE(tef.ok);
}

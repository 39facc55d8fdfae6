/*
 * Runs the transfer from the origin databases into the unified one through the window's own
 * buttons and compares the stored rows, the log and the progress bars. Each origin is registered
 * in AB0001_BD_ORIGENS, and its rows carry that registration's key in COD_BD_ORIGEM and their old
 * key in COD_PK_ORIGEM. The registered path makes a later run skip the file. An origin is copied
 * whole or not at all, and a failure in one does not stop the next; the parameterised test shows
 * this with two kinds of failure.
 */
#include "TransferenciaTeste.h"

#include "ui/PageControl.h"

#include <QDate>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The log line for the second origin, with the fixed code and names recorded when its CNPJ has no
// registered establishment.
const QString kNaoCadastrado = QStringLiteral(
    "    estabelecimento do CNPJ 44555666000199 não cadastrado na aplicação: gravado como 111222333, aaaaaaaa, "
    "bbbbbbbbbbbbbbbbbbbbbb");

TEST_F(Transferencia, TwoOriginsAreCopiedTracedToTheirOriginWithValuesAsTheyWereAndASecondRunSkipsBoth) {
    // The same path twice: copied once.
    Transfere({origem1, origem2, origem1});
    EXPECT_EQ(dialogos.questions(), QStringList{"unifica dados de todos as empresas?"});
    EXPECT_EQ(dialogos.messages(), QStringList{"concluído"});
    // The repeated path is refused because its first copy is already registered by the time its
    // turn comes.
    EXPECT_EQ(Log(), (QStringList{origem1, origem2, kNaoCadastrado, "Já copiado anteriormente --> " + origem1}));
    // Skipped origins count as steps too: three paths give 3 of 3 although two were copied.
    EXPECT_EQ(janela->ProgressBar1->maximum(), 3);
    EXPECT_EQ(janela->ProgressBar1->value(), 3);
    // The last table copied: the second origin's one item.
    EXPECT_EQ(janela->ProgressBar2->maximum(), 1);
    EXPECT_EQ(janela->ProgressBar2->value(), 1);
    // Skipping changes neither the label nor the second bar, so both still show the last origin
    // that was really copied.
    EXPECT_EQ(janela->Label22->text(), origem2);

    // The registered establishment's code and names; fixed values for the other.
    EXPECT_EQ(Coluna("SELECT CODIGO, CODIGOESTAB, NOME, DESCRICAO, ARQUIVO, CONTROLE FROM AB0001_BD_ORIGENS ORDER BY CODIGO"),
              (QStringList{"1|102|BETA LTDA|BETA MATRIZ|" + origem1 + "|NULL",
                           "2|111222333|aaaaaaaa|bbbbbbbbbbbbbbbbbbbbbb|" + origem2 + "|NULL"}));
    // DISTINCT reduces both registrations to one line, so they must carry the same date, today's.
    EXPECT_EQ(Coluna("SELECT DISTINCT DATA FROM AB0001_BD_ORIGENS"),
              QStringList{QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))});
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AB0001_BD_ORIGENS WHERE HORA IS NULL"), QStringLiteral("0"));

    // Equal origin keys told apart by their origin; 14-digit numbers whole;
    // apostrophes and accents intact; NULL stays NULL.
    EXPECT_EQ(Coluna("SELECT CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, INSCRICAO, CNPJ, NOME, FANTASIA, SITUACAO, "
                     "END_MUNICIPIO, END_UF FROM AB0021_EMIT_DESTIN ORDER BY CODIGO"),
              (QStringList{"1|1|5|12345678901234|98765432000110|D'AGUA DISTRIBUIDORA|NULL|ATIVO|SÃO PAULO|SP",
                           "2|2|5|222|NULL|OUTRO FORNECEDOR|NULL|NULL|NULL|NULL"}));
    // Coluna() writes decimals with a comma, so a reduction of 41.67 reads 41,67, and it writes
    // NULL for a missing value.
    EXPECT_EQ(Coluna("SELECT CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, DESCRICAO, UNIDADE, COD_CATEGORIA, RED_BC, COD_MVA, "
                     "ALIQUOTA, NCM, ESTOQUE, COD_SUBGRUPO, TX_CONV_UNID, CONTROLE FROM AB0022_CADPROD ORDER BY CODIGO"),
              (QStringList{"1|1|7|ÁGUA MINERAL 500ML|UN|NULL|41,67|NULL|18|22011000|S|3|0,5|NULL",
                           "2|2|7|OUTRO PRODUTO|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"}));
    // REMETENTE keeps the origin's key 5 and not the new CODIGO. A reference is therefore resolved
    // by COD_BD_ORIGEM and COD_PK_ORIGEM together; 5 alone would match a party of each origin.
    EXPECT_EQ(Coluna("SELECT CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, CODIGOESTAB, TPNF, DATAEMISSAO, DATAENTRADA, "
                     "DATAENT_CONFIRM, REMETENTE, MODELO, SERIE, NUMERO, CFOP, NATOP, TOTICMS, TOTPRODUTOS, VLRTOTNOTA "
                     "FROM AB_ENT1_NOTAS ORDER BY CODIGO"),
              (QStringList{"1|1|10|102|0|01/03/2023|NULL|03/03/2023|5|55|1|1001|2102|COMPRA P/ REVENDA|NULL|1234,56|1234,56",
                           "2|2|10|NULL|NULL|NULL|NULL|NULL|5|NULL|NULL|2001|NULL|NULL|NULL|NULL|NULL"}));
    // An empty MVA code and credit rate stay empty; the 0 of "no MVA"
    // stays 0; 0.000005 and 1234.56 arrive exactly; a decimal CREDICMS_TIPO
    // is not rounded; an item without product has no product texts.
    EXPECT_EQ(Coluna("SELECT CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, CODIGONOTA, CODPRODSERV, PROD_DESCRICAO, PROD_UNIDADE, "
                     "QUANTIDADE, VALORUNITPROD, VALORPRODUTO, EMIT_CNPJ_CPF, EMIT_UF, DATAENT_CONFIRM, NCM, "
                     "DESCRICAO_FORN, MVA, COD_MVA, ALIQCRED_ADMITIDA, NAO_ANTECIPAR, CREDICMS_TIPO, ICMS "
                     "FROM AB_ENT3_IT_NF ORDER BY CODIGO"),
              (QStringList{"1|1|20|10|7|ÁGUA MINERAL 500ML|UN|0,000005|1234,56|1234,56|98765432000110|SP|03/03/2023|"
                           "22011000|AGUA D'OURO|41,1234|NULL|NULL|N|1,5|NULL",
                           "2|1|21|10|999|NULL|NULL|2|NULL|0,01|98765432000110|NULL|NULL|NULL|ULTIMO|NULL|0|12|NULL|NULL|NULL",
                           "3|2|20|10|7|OUTRO PRODUTO|NULL|NULL|NULL|99,99|44555666000199|NULL|NULL|NULL|NULL|NULL|NULL|"
                           "NULL|NULL|NULL|NULL"}));
    // Nothing of the other tables.
    for (const char* t : {"AB_ENT2_ITENS", "AB_SAI1_NOTAS", "AB_SAI2_ITENS", "AB_ENT6_AGRU_NCM"})
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM ") + t), QStringLiteral("0")) << t;

    // A second run, one path in another letter case: all already copied.
    const QString outraCaixa = QFileInfo(origem1).absolutePath() + QStringLiteral("/aud11222333000181_2023.gdb");
    // Paths are compared without regard to case. The third one is skipped because of the first
    // origin's registration, and the log shows it as it was given. The lines of the earlier run
    // are gone.
    Transfere({origem1, origem2, outraCaixa});
    EXPECT_EQ(Log(), (QStringList{"Já copiado anteriormente --> " + origem1, "Já copiado anteriormente --> " + origem2,
                                  "Já copiado anteriormente --> " + outraCaixa}));
    EXPECT_EQ(dialogos.messages(), QStringList{"concluído"});
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AB_ENT3_IT_NF"), QStringLiteral("3"));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AB0001_BD_ORIGENS"), QStringLiteral("2"));
}

// A first origin that cannot be copied whole, and how it is mended.
struct Obstaculo {
    // Names the case when a test fails; poe sets up the obstacle before the first transfer and
    // tira removes it before the second.
    const char* caso;
    std::function<void(Transferencia&)> poe;
    std::function<void(Transferencia&)> tira;
    const char* motivo;      // in the log line of the failure
    const char* codigoOrigem2;  // the second origin's registration key
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Obstaculo. Without it a failing case would be printed as raw bytes.
void PrintTo(const Obstaculo& o, std::ostream* os) { *os << o.caso; }

class FalhaNaOrigem : public Transferencia, public ::testing::WithParamInterface<Obstaculo> {};

TEST_P(FalhaNaOrigem, LeavesNothingOfItTheNextOriginIsCopiedAndALaterRunCopiesIt) {
    const Obstaculo& o = GetParam();
    o.poe(*this);
    Transfere({origem1, origem2});
    const QStringList log = Log();
    // Fatal, because the checks below index the log: two lines for the first origin and two for
    // the second.
    ASSERT_EQ(log.size(), 4) << log.join('\n');
    EXPECT_EQ(log[0], origem1);
    EXPECT_TRUE(log[1].startsWith("    FALHA, nada deste banco de dados foi gravado --> " + origem1 + ": ")) << log[1];
    EXPECT_TRUE(log[1].contains(QString::fromUtf8(o.motivo))) << log[1];
    EXPECT_EQ(log.mid(2), (QStringList{origem2, kNaoCadastrado}));
    EXPECT_EQ(dialogos.messages(),
              QStringList{"concluído com falha em 1 banco(s) de dados, que nada gravaram: veja a lista dos bancos de "
                          "dados abertos"});
    // The key shows when the failure struck. If the first origin had already taken key 1, the
    // second gets 2, as generator values are not given back; if it was refused before registering,
    // the second gets 1.
    const QString o2 = QString::fromLatin1(o.codigoOrigem2);
    EXPECT_EQ(Coluna("SELECT CODIGO, ARQUIVO FROM AB0001_BD_ORIGENS"), QStringList{o2 + "|" + origem2});
    // One row in each table, all of the second origin: what the first had already written is gone,
    // items included.
    for (const char* t : {"AB0021_EMIT_DESTIN", "AB0022_CADPROD", "AB_ENT1_NOTAS", "AB_ENT3_IT_NF"})
        EXPECT_EQ(Coluna(QStringLiteral("SELECT COD_BD_ORIGEM, COUNT(*) FROM %1 GROUP BY 1").arg(t)),
                  QStringList{o2 + "|1"})
            << t;

    o.tira(*this);
    Transfere({origem1, origem2});
    // The failed origin left no registration behind, so it is copied now, while the one that
    // succeeded is skipped.
    EXPECT_EQ(Log(), (QStringList{origem1, "Já copiado anteriormente --> " + origem2}));
    EXPECT_EQ(dialogos.messages(), QStringList{"concluído"});
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AB_ENT3_IT_NF"), QStringLiteral("3"));
    // Looks the origin up by its path, since the key it receives differs between the cases. Two
    // items here and one of the second origin make the three above.
    EXPECT_EQ(Coluna("SELECT COUNT(*) FROM AB_ENT3_IT_NF A JOIN AB0001_BD_ORIGENS B ON B.CODIGO = A.COD_BD_ORIGEM "
                     "WHERE B.ARQUIVO = '" + origem1 + "'"),
              QStringList{"2"});
}

// The test names come from the index, as caso0 and caso1, because GoogleTest does not allow the
// spaces of the descriptions in a name.
INSTANTIATE_TEST_SUITE_P(
    Transferencia, FalhaNaOrigem,
    ::testing::Values(
        Obstaculo{"the last item is refused by the unified database",
                  [](Transferencia& t) {
                      // ULTIMO is on the second of the first origin's two items, so the refusal
                      // comes after other rows were written. IS DISTINCT FROM is true for NULL,
                      // which lets the second origin's item without a description pass.
                      t.dm.EnviaComando("ALTER TABLE AB_ENT3_IT_NF ADD CONSTRAINT SO_NO_TESTE "
                                        "CHECK (DESCRICAO_FORN IS DISTINCT FROM 'ULTIMO')");
                  },
                  [](Transferencia& t) { t.dm.EnviaComando("ALTER TABLE AB_ENT3_IT_NF DROP CONSTRAINT SO_NO_TESTE"); },
                  "SO_NO_TESTE", "2"},
        Obstaculo{"a note key beyond COD_PK_ORIGEM",
                  [](Transferencia& t) {
                      // Writes to the origin file over a connection of its own, closed again
                      // before the transfer opens the file.
                      fb::ConnectParams p;
                      p.databaseName = t.origem1;
                      fb::Database db(p);
                      db.Open();
                      // 3000000000 is above 2147483647, the largest 32-bit integer, so the key
                      // cannot be held in COD_PK_ORIGEM.
                      db.ExecuteImmediate("INSERT INTO AUD_ENT000_NOTAS (CODIGO, NUMERO) VALUES (3000000000, 9)");
                      db.Close();
                  },
                  [](Transferencia& t) {
                      // The application's own connection is closed first, so that the row is
                      // deleted while emp holds no origin open.
                      t.emp.FechaBancoDeDados();
                      fb::ConnectParams p;
                      p.databaseName = t.origem1;
                      fb::Database db(p);
                      db.Open();
                      db.ExecuteImmediate("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = 3000000000");
                      db.Close();
                  },
                  "a chave 3000000000 da tabela AUD_ENT000_NOTAS passa do limite de COD_PK_ORIGEM (2147483647)", "1"}),
    [](const ::testing::TestParamInfo<Obstaculo>& i) { return "caso" + std::to_string(i.index); });

TEST_F(Transferencia, WithoutOriginsOrWithoutConsentNothingIsOpenedOrWritten) {
    janela->ListBox2->clear();
    janela->Button78->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"nenhum banco de dados origem detectado"});
    // With an empty list the message comes at once and consent is not asked for.
    EXPECT_TRUE(dialogos.questions().isEmpty());

    janela->ListBox3->addItem(QStringLiteral("linha de antes"));
    janela->ListBox2->addItem(origem1);
    dialogos.clear();
    dialogos.answerNo();
    janela->Button78->click();
    EXPECT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(dialogos.messages().isEmpty());
    // Refusing leaves the log untouched: it is cleared only once the transfer really starts.
    EXPECT_EQ(Log(), QStringList{"linha de antes"});
    EXPECT_FALSE(emp.BancoAberto());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AB0001_BD_ORIGENS"), QStringLiteral("0"));
}

TEST_F(Transferencia, GatheringPutsTheExistingDatabasesOnTheTransferPage) {
    janela->ListBox1->addItems({origem1, origem2});
    // A leftover line that must not survive: gathering replaces the list with the two paths, in
    // the order of ListBox1.
    janela->ListBox2->addItem(QStringLiteral("linha antiga"));
    janela->Button77->click();
    EXPECT_EQ(janela->PageControlTab7->ActivePage(), janela->TabSheet7_3);
    ASSERT_EQ(janela->ListBox2->count(), 2);
    EXPECT_EQ(janela->ListBox2->item(0)->text(), origem1);
    EXPECT_EQ(janela->ListBox2->item(1)->text(), origem2);
    // Going back leads to the first page, where both buttons must be usable again for another
    // round.
    janela->BitBtn18->click();
    EXPECT_EQ(janela->PageControlTab7->ActivePage(), janela->TabSheet7_1);
    EXPECT_TRUE(janela->Button77->isEnabled());
    EXPECT_TRUE(janela->Button91->isEnabled());
    EXPECT_EQ(janela->Button91->text(), QStringLiteral("Calcula Antecipações Unificadas"));
}

}  // namespace

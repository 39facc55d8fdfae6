// The inventory files of the stock window: an inventory exported and read
// into the staging of another audit database, reconciled with that
// database's product register and transferred into one of its
// inventories; files refused whole; the TAB-separated count list.

#include "EstoquesTeste.h"

#include "CancelaAoLadoDeGravacao.h"
#include "CancelaNaJanelaAguarde.h"
#include "GravacaoQueFalha.h"
#include "GravacaoAberta.h"

#include "text/Cp1252.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Inventory 1 of establishment 7 with four lines: two products registered
// here, an accented one, and FEIJAO twice.
void InventarioExportavel(Estoques& t) {
    // Key 1 and establishment 7 tie this head row to the item rows below. In the exported lines
    // they come back as field 1 (CODIGOESTQ) and field 18 (CODESTAB).
    t.Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA, DESCRICAO) VALUES (1, 7, '2022-01-01', 'ABERTURA')");
    t.Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR) "
          "VALUES (1, 1, 7, 1, 10, 4, 40)");
    // This row carries the fractions: 2.5, 12.5 and 1.25 must leave as "2,5", "12,5" and "1,25",
    // since the file uses the decimal comma.
    t.Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR, ICMS) "
          "VALUES (2, 1, 7, 1, 11, 2.5, 12.5, 1.25)");
    // Accents reach the file from two places here, the note typed on the item and the description
    // of product 12, so both pass through the code page conversion.
    t.Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR, OBS) "
          "VALUES (3, 1, 7, 2, 12, 1.5, 30, 'GÔNDOLA 3')");
    // Product 11 comes back in another department. Registering the missing products must then ask
    // about FEIJAO once, although two staged lines carry it.
    t.Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR) "
          "VALUES (4, 1, 7, 3, 11, 1, 5)");
}

// Twenty titles in the order of the twenty fields, the last one also followed by ';'. The import
// takes the first line as titles whatever it says: other tests pass "CAB" or "qualquer cabeçalho"
// in its place.
const char* kCabecalho =
    "CODIGOESTQ;DEPTO;CODPRODSERV;DESCRICAO;UNIDADE;QUANTIDADE;VALOR;ICMS;RED_BC;COD_MVA;ALIQUOTA;IPI;PIS;COFINS;OBS;"
    "COD_CATEGORIA;CODIGO;CODESTAB;NCM;COD_SUBGRUPO;";

// A staging line of the file: 20 fields, each followed by ';'.
QString LinhaArquivo(const QStringList& campos) { return campos.join(';') + ';'; }

// Joins the lines with fim and adds one more at the end, so the last line is ended too; tests
// about a cut last line write their bytes themselves. The file is closed when f goes out of scope,
// before the caller imports it. The function must stay void, because ASSERT_TRUE returns without a
// value.
void Grava(const QString& caminho, const QStringList& linhas, const QString& fim = QStringLiteral("\r\n")) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text::Cp1252::encode(linhas.join(fim) + fim));
}

// A file that cannot be opened gives a marker text instead of "", so a check for an empty export
// fails when no file was written at all.
QString LeArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<sem arquivo>");
    return text::Cp1252::decode(f.readAll());
}

// Fixture for the file buttons of the stock window. It adds to Estoques the steps the tests
// repeat: opening an inventory's items, answering the import's dialogs and reading the staging
// table back as one text.
class ArquivosInventario : public Estoques {
protected:
    // Opens the items of inventory 1 through the register.
    void AbreItens(const char* inventario = "1") {
        // The order matters: DBGrid1 is searched after Button1's click, and the double-click
        // handler is called once the wanted row is current, so it opens that inventory.
        janela->Button1->click();
        Posiciona(janela->DBGrid1, "CODIGO", inventario);
        janela->DBGrid1DblClick();
    }
    // Imports a file through "IMPORTA TXT", both questions answered Yes.
    void Importa(const QString& caminho) {
        // The answers are queued before the click because the dialogs run inside it. They follow
        // the order of the window: Yes to the file format, the file's name, Yes to replacing the
        // staging.
        dialogos.answerYes().answerOpenFile(caminho).answerYes();
        janela->Button3->click();
    }
    // Gives one text such as "10|ARROZ|4 / 11|FEIJAO|2", in CODIGO order. A quantity that is NULL
    // leaves its place empty, as in "102|CHÁ MATE|".
    QString Staging() {
        return Linhas("SELECT ITEM_CODPRODSERV, PROD_DESCRICAO, ITEM_QUANTIDADE FROM AUD022_ESTQITENS_TMP ORDER BY CODIGO")
            .join(" / ");
    }
};

// Follows four lines through the whole path: export here, import there, registration of missing
// products, transfer. Product 10 keeps its code, 11 is registered under its own, and 12 becomes
// 201, so each outcome of the reconciliation appears once in the final items.
TEST_F(ArquivosInventario, ExportedInventoryIsImportedReconciledAndTransferredInAnotherDatabase) {
    InventarioExportavel(*this);
    AbreItens();
    const QString arquivo = pasta.file("InventarioExportado.txt");
    dialogos.answerSaveFile(arquivo);
    janela->Button2->click();
    // The steps below all work from this file, so an error here ends the test instead of bringing
    // a chain of later failures.
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    const ui::ScriptedDialogs::Shown salvar = dialogos.shown().last();
    // This is the name the window proposed, not the answer given by the test; the two happen to
    // have the same text.
    EXPECT_EQ(salvar.defaultName, "InventarioExportado.txt");
    // Expected file, title line first. NULL columns become empty fields, decimals have a comma and
    // no padding zeros, field 17 keeps the item's own CODIGO, and the last line also ends in CR
    // LF.
    const QString esperado =
        QStringList{QString::fromUtf8(kCabecalho),
                    LinhaArquivo({"1", "1", "10", "ARROZ", "KG", "4", "40", "", "", "", "", "", "", "", "", "", "1", "7", "", ""}),
                    LinhaArquivo({"1", "1", "11", "FEIJAO", "KG", "2,5", "12,5", "1,25", "", "", "", "", "", "", "", "", "2",
                                  "7", "", ""}),
                    LinhaArquivo({"1", "2", "12", "CAFÉ MOÍDO", "UN", "1,5", "30", "", "", "", "", "", "", "", "GÔNDOLA 3",
                                  "", "3", "7", "", ""}),
                    LinhaArquivo({"1", "3", "11", "FEIJAO", "KG", "1", "5", "", "", "", "", "", "", "", "", "", "4", "7", "",
                                  ""})}
            .join("\r\n") +
        "\r\n";
    EXPECT_EQ(LeArquivo(arquivo).toStdString(), esperado.toStdString());
    // Read again as raw bytes, because LeArquivo decodes the text and the check below is about the
    // encoding itself.
    QFile bruto(arquivo);
    ASSERT_TRUE(bruto.open(QIODevice::ReadOnly));
    // In Windows-1252 É is the single byte C9 and Í is CD; in UTF-8 each would take two bytes. The
    // literal is split before "DO" because D is a hexadecimal digit and would be read as part of
    // the \xCD escape.
    EXPECT_TRUE(bruto.readAll().contains(QByteArray("CAF\xC9" " MO\xCD" "DO"))) << "written in the Windows code page";

    // The other database: ARROZ under the same code, code 12 taken by a
    // product without description, no FEIJAO, an inventory to receive.
    janela->BitBtn3->click();
    janela->BitBtn2->click();
    // The audit database is about to be exchanged under the window. The test goes on only if the
    // register grid has let go of its data source, so no open query of the first database stays
    // behind it.
    ASSERT_EQ(janela->DBGrid1->dataSource(), nullptr);
    fb::Database outro;
    ASSERT_TRUE(CopiaAuditoriaModelo(pasta.path(), "OUTRO.GDB"));
    fb::ConnectParams p;
    p.databaseName = pasta.file("OUTRO.GDB");
    p.password = "masterkey";
    outro.setParams(p);
    outro.Open();
    outro.DefaultTransaction().StartTransaction();
    // Each statement is made permanent at once, while CommitRetaining keeps the transaction
    // active. The same transaction is handed to the window a few lines below.
    auto sqlOutro = [&outro](const char* s) {
        outro.ExecuteImmediate(QString::fromUtf8(s));
        outro.DefaultTransaction().CommitRetaining();
    };
    sqlOutro("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (10, 'ARROZ', 'KG')");
    // Code 12 exists here with a NULL description. That still counts as taken: the staged CAFÉ
    // MOÍDO cannot be registered under 12 and needs a new code.
    sqlOutro("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (12, NULL)");
    // The receiving inventory belongs to establishment 8 while the file says 7, which shows below
    // which of the two the transferred items get.
    sqlOutro("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA, DESCRICAO) VALUES (5, 8, '2022-12-31', 'RECEBIDO')");
    // With the generators at 200 and 300, the next product is 201 and the next items start at 301.
    // Codes from the file (1 to 4, 10 to 12) cannot be confused with new ones.
    sqlOutro("SET GENERATOR GEN_AUD_11_CADPROD TO 200");
    sqlOutro("SET GENERATOR GEN_AUD021_ESTQITENS TO 300");
    // From here the window works on objects local to this test, so dm has to be pointed back to
    // aud before outro is closed.
    dm.AtribuiDb(&outro, &outro.DefaultTransaction());
    // Reads through the transaction that dm now uses, so it sees the rows as the window sees them.
    // Fields are joined by '|' and NULL gives an empty text, as in "12||".
    auto linhasOutro = [&outro](const char* sql) {
        fb::Query q(outro, &outro.DefaultTransaction());
        q.setSql(QString::fromUtf8(sql));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString();
            r << l.join('|');
        }
        return r;
    };

    // Inventory 5 has to be the open one before the import, since the transfer later writes into
    // it and names it in its question.
    AbreItens("5");
    Importa(arquivo);
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // A finished import moves to the staging page by itself.
    EXPECT_EQ(janela->PageControl2->ActivePage()->objectName(), "TabSheet2_3");
    // The two _EM_PROD columns tell the state of each code in this register. Both filled: known,
    // as 10. Both empty: code missing, as 11. Code without description: taken by a product with no
    // name, as 12.
    EXPECT_EQ(Grade(janela->DBGrid3, {"ITEM_CODPRODSERV", "PROD_DESCRICAO", "CODIGO_EM_PROD", "DESCRICAO_EM_PROD",
                                      "ITEM_QUANTIDADE", "ITEM_OBS"}),
              QStringList({"10|ARROZ|10|ARROZ|4|", "11|FEIJAO|||2,5|", "12|CAFÉ MOÍDO|12||1,5|GÔNDOLA 3",
                           "11|FEIJAO|||1|"}));
    Foto("em_importacao");

    // FEIJAO is registered once under its own code; CAFÉ MOÍDO moves to a
    // new code because 12 is taken here; ARROZ is left alone.
    dialogos.clear();
    // Two answers serve four staged lines: ARROZ needs none, and both FEIJAO lines are settled by
    // one registration. The dialogs were cleared just before, so the count of questions below is
    // that of this step alone.
    dialogos.answerYes().answerYes();
    janela->Button5->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(dialogos.questions().size(), 2) << "one question per product missing here";
    // The question shows the INSERT about to run. Code 11 is free in this database, so FEIJAO
    // keeps it.
    EXPECT_TRUE(dialogos.questions().value(0).contains("VALUES ( 11, 'FEIJAO', 'KG'")) << dialogos.questions().value(0).toStdString();
    // The new code is the generator's next one: 200 + 1 = 201.
    EXPECT_TRUE(dialogos.questions().value(1).contains("VALUES ( 201, 'CAFÉ MOÍDO', 'UN'"))
        << dialogos.questions().value(1).toStdString();
    // The nameless product 12 stays as it was; CAFÉ MOÍDO is added beside it and does not fill it
    // in.
    EXPECT_EQ(linhasOutro("SELECT CODIGO, DESCRICAO, UNIDADE FROM AUD_11_CADPROD ORDER BY CODIGO"),
              QStringList({"10|ARROZ|KG", "11|FEIJAO|KG", "12||", "201|CAFÉ MOÍDO|UN"}));
    // The grid is expected to be current after the registration: the staged line itself now says
    // 201, and both lines of product 11 find the description.
    EXPECT_EQ(Grade(janela->DBGrid3, {"ITEM_CODPRODSERV", "DESCRICAO_EM_PROD"}),
              QStringList({"10|ARROZ", "11|FEIJAO", "201|CAFÉ MOÍDO", "11|FEIJAO"}));

    // "&Retornar" refuses while lines wait.
    janela->BitBtn8->click();
    EXPECT_EQ(Avisos().last(), "a importação ainda não foi consumada. Clique no botão [TRANSPORTA PARA INVENTÁRIO]");
    EXPECT_EQ(janela->PageControl2->ActivePage()->objectName(), "TabSheet2_3");

    // The transfer, declined and then confirmed.
    dialogos.answerNo();
    janela->Button7->click();
    // The question names the target by code and description, which are those of the inventory
    // opened before the import.
    EXPECT_EQ(dialogos.questions().last(), "transporta os ítens abaixo para o inventário (5 - RECEBIDO)?");
    // After the No, the four lines are still waiting.
    EXPECT_EQ(linhasOutro("SELECT COUNT(*) FROM AUD022_ESTQITENS_TMP"), QStringList({"4"}));
    dialogos.answerYes();
    janela->Button7->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(Avisos().last(), "transportado");
    // Of each line the transfer replaces CODIGO with a generated one (1 becomes 301) and
    // CODIGOESTQ with the open inventory (1 becomes 5). CODESTAB stays 7 as in the file, not the 8
    // of the inventory, and the third item carries the new product code 201.
    EXPECT_EQ(linhasOutro("SELECT CODIGO, CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR, ICMS, OBS "
                          "FROM AUD021_ESTQITENS ORDER BY CODIGO"),
              QStringList({"301|5|7|1|10|4|40||", "302|5|7|1|11|2,5|12,5|1,25|", "303|5|7|2|201|1,5|30||GÔNDOLA 3",
                           "304|5|7|3|11|1|5||"}));
    // A completed transfer empties the staging and returns to the items page, whose grid already
    // lists the new rows.
    EXPECT_EQ(linhasOutro("SELECT COUNT(*) FROM AUD022_ESTQITENS_TMP"), QStringList({"0"}));
    EXPECT_EQ(janela->PageControl2->ActivePage()->objectName(), "TabSheet2_2");
    EXPECT_EQ(Grade(janela->DBGrid2, {"CODPRODSERV"}), QStringList({"10", "11", "201", "11"}));

    // An empty staging page goes back to the items.
    janela->Button4->click();
    janela->BitBtn8->click();
    EXPECT_EQ(janela->PageControl2->ActivePage()->objectName(), "TabSheet2_2");

    // The window leaves its pages first, then dm goes back to aud, and only then is the other
    // database committed and closed. In another order the window or dm would still point at a
    // connection that is gone.
    janela->BitBtn3->click();
    janela->BitBtn2->click();
    dm.AtribuiDb(&aud, &aud.DefaultTransaction());
    outro.DefaultTransaction().Commit();
    outro.Close();
}

// In each case five good lines come before the bad one. A reader that stored lines as it went
// would leave traces of them in the staging, which must still show the earlier import's row.
TEST_F(ArquivosInventario, AFileWithABadLineLeavesTheEarlierStagingAndNamesTheLine) {
    InventarioExportavel(*this);
    // A row with its own description and quantity, so that it cannot be taken for anything the
    // file brings.
    Sql("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO, ITEM_QUANTIDADE) "
        "VALUES (1, 10, 'DA IMPORTAÇÃO ANTERIOR', 3)");
    AbreItens();
    // A correct line of 20 fields; each case below is a copy of it with one thing wrong.
    const QStringList boa = {"1", "1", "10", "ARROZ", "KG", "4", "40", "", "", "", "", "", "", "", "", "", "1", "7", "", ""};
    struct Caso {
        const char* nome;
        QStringList setima;  // line 7 of the file (lines 2 to 6 are good)
        QString erro;        // the start of the refusal of line 7
    };
    // A line short of a field that holds a value: its fields after it moved
    // down one.
    QStringList curta = boa;
    // Two fields go, leaving 18 values each followed by ';'. The count in the refusal includes the
    // empty piece after the last ';', hence 19. With one field removed the line would have 19
    // separators, as many as a whole line whose last ';' is missing, which another test imports.
    curta.removeAt(7);
    curta.removeLast();
    QStringList ponto = boa;
    // A point only groups thousands in these files: "1.234,5" is read as 1234,5. "12.5" fits no
    // such group, so it is refused and not taken for 125.
    ponto[5] = "12.5";
    QStringList centavos = boa;
    // Amounts take two decimals and quantities four, so this value would be fine as a quantity but
    // not in field 7.
    centavos[6] = "40,125";
    QStringList codigo = boa;
    codigo[2] = "10,5";
    QStringList separador = boa;
    // The ';' makes two fields of the description: 21 values, each with its separator, are counted
    // as 22 with the empty piece at the end.
    separador[3] = "ARROZ; TIPO 1";
    QStringList unidade = boa;
    // The limit counts characters: 51 letters are one over 50, however many bytes each takes in an
    // encoding.
    unidade[4] = QString(51, QChar(u'Ú'));
    const Caso casos[] = {
        {"short line", curta, "linha 7: 19 campo(s), o leiaute pede 20"},
        {"point as decimal", ponto, "linha 7: campo 6 (ITEM_QUANTIDADE): '12.5' não é um número de até 4 casas decimais"},
        {"an amount past its places", centavos, "linha 7: campo 7 (ITEM_VALOR): '40,125' não é um número de até 2 casas decimais"},
        {"code with decimals", codigo, "linha 7: campo 3 (ITEM_CODPRODSERV): '10,5' não é um número inteiro"},
        {"a ';' inside a value", separador, "linha 7: 22 campos, o leiaute pede 20"},
        {"unit longer than its column", unidade,
         "linha 7: campo 5 (PROD_UNIDADE): texto de 51 caracteres, a coluna guarda até 50: 'ÚÚÚ"},
    };
    for (const Caso& c : casos) {
        QStringList linhas = {QString::fromUtf8(kCabecalho)};
        for (int i = 0; i < 5; ++i) linhas << LinhaArquivo(boa);
        linhas << c.setima.join(';') + ';';
        const QString arquivo = pasta.file("ruim.txt");
        Grava(arquivo, linhas);
        // Errors add up over the cases, so each case checks that exactly one was added.
        const int antes = Erros().size();
        Importa(arquivo);
        ASSERT_EQ(Erros().size(), antes + 1) << c.nome;
        const QString recusa = QStringLiteral("arquivo ") + arquivo + QString::fromUtf8(" recusado, nenhum ítem importado:\n") +
                               c.erro;
        // The same refusal goes to the screen and to the log, each with its own heading; the
        // comparison is by beginning because the message may go on after the quoted value.
        EXPECT_TRUE(Erros().last().startsWith(QStringLiteral("ERRO ROTINA TFrEstoques::Button3Click: \n") + recusa))
            << Erros().last().toStdString();
        EXPECT_TRUE(relatos.last().startsWith(QStringLiteral("ERRO TFrEstoques::Button3Click \n ") + recusa))
            << relatos.last().toStdString();
        EXPECT_EQ(Staging().toStdString(), "10|DA IMPORTAÇÃO ANTERIOR|3") << c.nome;
    }
}

// Beside another connection's change not committed to a staged line, the
// import, which replaces the staging whole, waits under the waiting window:
// its "Cancela" ends the run at the end of its try, the refusal names the
// holder, and the earlier staging stays as it was.
TEST_F(ArquivosInventario, AnImportBesideAnOpenWriteStopsAtTheCancelNamingTheHolderAndKeepsTheStaging) {
    InventarioExportavel(*this);
    Sql("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO, ITEM_QUANTIDADE) "
        "VALUES (1, 10, 'DA IMPORTAÇÃO ANTERIOR', 3)");
    AbreItens();
    const QStringList boa = {"1", "1", "10", "ARROZ", "KG", "4", "40", "", "", "", "", "", "", "", "", "", "1", "7", "", ""};
    const QString arquivo = pasta.file("espera.txt");
    Grava(arquivo, {QString::fromUtf8(kCabecalho), LinhaArquivo(boa)});
    testsupport::GravacaoPorConfirmar holder(aud.params(), false, QString());
    // The change touches the one staged row and is left uncommitted. The import has to delete that
    // row to replace the staging, so it meets the lock. The assert makes sure that the lock exists
    // before the import starts.
    ASSERT_TRUE(holder.Abre(QStringLiteral("UPDATE AUD022_ESTQITENS_TMP SET ITEM_QUANTIDADE = 4 WHERE CODIGO = 1")));
    // Counted before the run, so that the cancelled import has to add one error and no more.
    const int antes = Erros().size();
    const testsupport::CancelaVisto visto = testsupport::CancelaAoLadoDe(holder, [&] {
        Importa(arquivo);
    });
    EXPECT_TRUE(testsupport::CanceladaAoFimDaTentativa(visto));
    ASSERT_EQ(Erros().size(), antes + 1);
    EXPECT_EQ(Erros().last(), QStringLiteral("ERRO ROTINA TFrEstoques::Button3Click: \narquivo ") + arquivo +
                                  QStringLiteral(" não importado, nada foi gravado: gravação cancelada enquanto esperava: "
                                                 "outro programa gravou no banco de dados e ainda não terminou: ") +
                                  testsupport::DetentorDestePrograma());
    aud.DefaultTransaction().CommitRetaining();
    // Quantity 3 is the earlier row untouched; 4 would be the holder's change, and ARROZ as
    // description would be the line of the file.
    EXPECT_EQ(Staging().toStdString(), "10|DA IMPORTAÇÃO ANTERIOR|3");
}

// A failure inside the database half-way through a write leaves everything
// as it was before the button: the earlier staging, the product register,
// the inventory's items. The database refuses through a trigger set up for
// the case (or through a column too short for the value).
TEST_F(ArquivosInventario, AFailureInsideTheDatabaseHalfWayUndoesTheWholeStep) {
    // Runs before the triggers are created, because one of its own items is of product 12, which
    // the first trigger refuses.
    InventarioExportavel(*this);
    // The exception has to exist before the triggers that raise it can be created.
    Sql("CREATE EXCEPTION E_RECUSA 'recusado pelo banco'");
    // Each trigger refuses a single code, so rows before it are accepted and the failure comes in
    // the middle of a step, after something was already written.
    Sql("CREATE TRIGGER TR_RECUSA_ITEM FOR AUD021_ESTQITENS BEFORE INSERT AS BEGIN "
        "IF (NEW.CODPRODSERV = 12) THEN EXCEPTION E_RECUSA; END");
    Sql("CREATE TRIGGER TR_RECUSA_PROD FOR AUD_11_CADPROD BEFORE INSERT AS BEGIN "
        "IF (NEW.CODIGO = 51) THEN EXCEPTION E_RECUSA; END");
    Sql("CREATE TRIGGER TR_RECUSA_STAGING FOR AUD022_ESTQITENS_TMP BEFORE INSERT AS BEGIN "
        "IF (NEW.ITEM_CODPRODSERV = 99) THEN EXCEPTION E_RECUSA; END");
    // 13 is registered here without description: its lines move to a new code.
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (13, NULL)");
    AbreItens();
    // Both tables are kept as text before the failing steps; the same queries must give the same
    // text afterwards.
    const QString antesItens = Linhas("SELECT CODIGO, CODPRODSERV FROM AUD021_ESTQITENS ORDER BY CODIGO").join(" / ");
    const QString antesProdutos = Linhas("SELECT CODIGO, DESCRICAO FROM AUD_11_CADPROD ORDER BY CODIGO").join(" / ");
    // Replaces the staging by hand, numbering the rows from 1 so that their order is that of the
    // list. Each entry holds two SQL values, code and quoted description, so %2 fills two columns;
    // the quantity is 1 and the establishment 7.
    auto stage = [this](const QStringList& linhas) {
        Sql("DELETE FROM AUD022_ESTQITENS_TMP");
        int k = 1;
        for (const QString& l : linhas)
            Sql(QStringLiteral("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO, "
                               "ITEM_QUANTIDADE, ITEM_CODESTAB) VALUES (%1, %2, 1, 7)")
                    .arg(k++)
                    .arg(l));
    };

    // The import: five good lines are inserted, the sixth (line 7) is
    // refused by the database.
    {
        stage({"10, 'DA IMPORTAÇÃO ANTERIOR'"});
        QStringList linhas = {QString::fromUtf8(kCabecalho)};
        QStringList boa = {"1", "1", "10", "ARROZ", "KG", "4", "40", "", "", "", "", "", "", "", "", "", "1", "7", "", ""};
        for (int i = 0; i < 5; ++i) linhas << LinhaArquivo(boa);
        // 99 is a valid whole number, so the line passes the checks of the file reader and the
        // refusal comes from the trigger, after five rows were inserted.
        boa[2] = "99";
        linhas << LinhaArquivo(boa);
        const QString arquivo = pasta.file("recusada.txt");
        Grava(arquivo, linhas);
        const int antes = Erros().size();
        Importa(arquivo);
        ASSERT_EQ(Erros().size(), antes + 1) << "import";
        EXPECT_TRUE(Erros().last().startsWith("ERRO ROTINA TFrEstoques::Button3Click: \n")) << Erros().last().toStdString();
        // Heading and exception text are checked apart, since the database may put words of its
        // own around the text.
        EXPECT_TRUE(Erros().last().contains("recusado pelo banco")) << Erros().last().toStdString();
        EXPECT_EQ(Staging().toStdString(), "10|DA IMPORTAÇÃO ANTERIOR|1") << "import: the earlier staging stays";
    }

    // The transfer: the item of product 10 goes in, that of 12 is refused.
    {
        // The refused line stands second: the first has been inserted by then and must be undone,
        // and the third is not to be transferred either.
        stage({"10, 'ARROZ'", "12, 'CAFÉ MOÍDO'", "11, 'FEIJAO'"});
        // The rows were staged by SQL behind the window, so the staging page has to be loaded
        // again: the transfer works on the lines it shows.
        janela->Button4->click();
        const int antes = Erros().size();
        dialogos.answerYes();
        janela->Button7->click();
        ASSERT_EQ(Erros().size(), antes + 1) << "transfer";
        EXPECT_TRUE(Erros().last().startsWith("ERRO ROTINA TFrEstoques::Button7Click: \n")) << Erros().last().toStdString();
        EXPECT_TRUE(Erros().last().contains("recusado pelo banco")) << Erros().last().toStdString();
        EXPECT_EQ(Linhas("SELECT CODIGO, CODPRODSERV FROM AUD021_ESTQITENS ORDER BY CODIGO").join(" / "), antesItens)
            << "transfer: no item stays";
        EXPECT_EQ(Staging().toStdString(), "10|ARROZ|1 / 12|CAFÉ MOÍDO|1 / 11|FEIJAO|1") << "transfer: the staging stays";
    }

    // The registration: 13 is re-coded to 101 and registered, then 51 is
    // refused; neither the re-coding nor the first product stays.
    {
        // 13 exists without description, so its line moves to a new code, 101 with the generator
        // at 100. 51 is free and would be registered as it stands, but the trigger refuses it.
        stage({"13, 'CHÁ MATE'", "51, 'ERVA DOCE'"});
        janela->Button4->click();
        const int antes = Erros().size();
        dialogos.answerYes().answerYes();
        janela->Button5->click();
        ASSERT_EQ(Erros().size(), antes + 1) << "registration";
        EXPECT_TRUE(Erros().last().startsWith("ERRO ROTINA TFrEstoques::Button5Click: \n")) << Erros().last().toStdString();
        // The notice proves that the re-coding to 101 was reached before the failure. Finding 13
        // in the staging afterwards therefore means that it was undone, not that it was skipped.
        EXPECT_TRUE(Avisos().last().contains("SET ITEM_CODPRODSERV = 101")) << Avisos().last().toStdString();
        EXPECT_EQ(Linhas("SELECT CODIGO, DESCRICAO FROM AUD_11_CADPROD ORDER BY CODIGO").join(" / "), antesProdutos)
            << "registration: no product stays";
        EXPECT_EQ(Staging().toStdString(), "13|CHÁ MATE|1 / 51|ERVA DOCE|1") << "registration: the lines keep their codes";
    }
    // Nothing left in the queue means that each step reached the questions its answers were meant
    // for.
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
}

// A new code for a line whose code is taken here is never a code that
// another staged line carries and registers as it stands.
TEST_F(ArquivosInventario, ANewCodeSkipsTheCodesStillStaged) {
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (13, NULL)");
    // An inventory without items is enough here: the staging page is reached through an open
    // inventory.
    Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA, DESCRICAO) VALUES (1, 7, '2022-01-01', 'ABERTURA')");
    // The generator stands at 100: its next code, 101, is a staged code.
    Sql("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO, PROD_UNIDADE) "
        "VALUES (1, 13, 'CHÁ MATE', 'CX')");
    Sql("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO, PROD_UNIDADE) "
        "VALUES (2, 101, 'ERVA DOCE', 'PC')");
    AbreItens();
    janela->Button4->click();
    dialogos.answerYes().answerYes();
    janela->Button5->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // The line of code 13 passes over 101, which the other line holds, and gets 102, while ERVA
    // DOCE is registered under its own 101. The condition leaves out products 10 to 12 that the
    // other tests use.
    EXPECT_EQ(Linhas("SELECT CODIGO, DESCRICAO, UNIDADE FROM AUD_11_CADPROD WHERE CODIGO > 12 ORDER BY CODIGO"),
              QStringList({"13||", "101|ERVA DOCE|PC", "102|CHÁ MATE|CX"}));
    // In CODIGO order the re-coded line still comes first. The quantities were not staged, so the
    // texts end in an empty field.
    EXPECT_EQ(Staging(), "102|CHÁ MATE| / 101|ERVA DOCE|");
}

// A line staged after the staging page was loaded (by another program on
// the same audit database) is not among the lines the auditor saw: the
// transfer leaves it staged.
TEST_F(ArquivosInventario, TheTransferTakesTheLinesShownAndLeavesALineStagedAfterwards) {
    InventarioExportavel(*this);
    Sql("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO, ITEM_QUANTIDADE, ITEM_CODESTAB) "
        "VALUES (1, 10, 'ARROZ', 6, 7)");
    AbreItens();
    janela->Button4->click();
    Sql("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO, ITEM_QUANTIDADE, ITEM_CODESTAB) "
        "VALUES (2, 11, 'FEIJAO', 8, 7)");
    dialogos.answerYes();
    janela->Button7->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // Codes above 100 come from the generator, which leaves out the four items inserted by hand
    // with codes 1 to 4.
    EXPECT_EQ(Linhas("SELECT CODIGOESTQ, CODPRODSERV, QUANTIDADE FROM AUD021_ESTQITENS WHERE CODIGO > 100"),
              QStringList({"1|10|6"}));
    EXPECT_EQ(Staging(), "11|FEIJAO|8");
    // Loaded again, the page shows the line left behind, so returning is refused as for any line
    // still waiting.
    janela->Button4->click();
    janela->BitBtn8->click();
    EXPECT_EQ(Avisos().last(), "a importação ainda não foi consumada. Clique no botão [TRANSPORTA PARA INVENTÁRIO]");
}

// Stops the import at each of its three dialogs in turn: No to the format, a file that is not
// there, No to the replacement. The staging is compared once at the end, after all three.
TEST_F(ArquivosInventario, ImportShowsTheFormatFirstAndAnyNoOrAMissingFileChangesNothing) {
    InventarioExportavel(*this);
    Sql("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO, ITEM_QUANTIDADE) "
        "VALUES (1, 10, 'DA IMPORTAÇÃO ANTERIOR', 3)");
    AbreItens();
    const QString arquivo = pasta.file("boa.txt");
    Grava(arquivo, {QString::fromUtf8(kCabecalho),
                    LinhaArquivo({"1", "1", "11", "FEIJAO", "KG", "1", "1", "", "", "", "", "", "", "", "", "", "1", "7", "", ""})});
    // A single answer is enough because the format question comes before a file is asked for.
    dialogos.answerNo();
    janela->Button3->click();
    // The list has the order of the fields in the file, which is also the numbering the refusals
    // use: the sixth name, ITEM_QUANTIDADE, is "campo 6".
    EXPECT_EQ(dialogos.questions().last().toStdString(),
              "O ARQUIVO A SER IMPORTADO DEVE TER, EM CADA LINHA, OS CAMPOS ABAIXOS, SEPARADOS POR PONTO-E-VIRGULE \";\"\n"
              "\n"
              "ITEM_CODIGOESTQ,\nITEM_DEPTO,\nITEM_CODPRODSERV,\nPROD_DESCRICAO,\nPROD_UNIDADE,\nITEM_QUANTIDADE,\n"
              "ITEM_VALOR,\nITEM_ICMS,\nPROD_RED_BC,\nPROD_COD_MVA,\nPROD_ALIQUOTA,\nITEM_IPI,\nITEM_PIS,\nITEM_COFINS,\n"
              "ITEM_OBS,\nPROD_COD_CATEGORIA,\nITEM_CODIGO,\nITEM_CODESTAB,\nPROD_NCM,\nPROD_COD_SUBGRUPO\n"
              "\n"
              "confirma que o arquivo tem este formado acima demonstrado?");
    const QString falta = pasta.file("nao_ha.txt");
    // No second Yes is queued: a missing file is told before the question about replacing the
    // staging.
    dialogos.answerYes().answerOpenFile(falta);
    janela->Button3->click();
    EXPECT_EQ(Avisos().last(), "arquivo " + falta + " não existe");
    dialogos.answerYes().answerOpenFile(arquivo).answerNo();
    janela->Button3->click();
    EXPECT_EQ(dialogos.questions().last(), "exclui todos os registros desta tabela e importa os registros do arquivo " +
                                               arquivo + "?");
    EXPECT_EQ(Staging().toStdString(), "10|DA IMPORTAÇÃO ANTERIOR|3");
    // None of the three attempts leaves the items page.
    EXPECT_EQ(janela->PageControl2->ActivePage()->objectName(), "TabSheet2_2");
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    // A missing file is a notice to the user and not an error.
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// A file without a single item line leaves the earlier staging as it was
// and says so: empty, of line ends only, or its title line alone.
TEST_F(ArquivosInventario, AFileWithoutAnItemLineSaysSoAndKeepsTheEarlierStaging) {
    InventarioExportavel(*this);
    Sql("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO, ITEM_QUANTIDADE) "
        "VALUES (1, 10, 'DA IMPORTAÇÃO ANTERIOR', 3)");
    AbreItens();
    const QString arquivo = pasta.file("sem_itens.txt");
    // There are two wordings: this one for a file with nothing but blanks and line ends, the next
    // for a file where the title line was found but no item after it.
    const QString vazio = QStringLiteral("arquivo ") + arquivo +
                          QStringLiteral(" vazio: nenhum ítem importado, os ítens em importação ficaram como estavam");
    const QString soTitulo = QStringLiteral("arquivo ") + arquivo +
                             QStringLiteral(" sem ítens após a linha de títulos: nenhum ítem importado, os ítens em "
                                            "importação ficaram como estavam");
    // A lone CR ends a line, so 3000 of them are 3000 empty lines, and a line of spaces or a tab
    // counts as blank too.
    const struct {
        const char* nome;
        QByteArray conteudo;
        QString aviso;
    } casos[] = {
        {"empty", QByteArray(), vazio},
        {"3000 CRs", QByteArray(3000, '\r'), vazio},
        {"blank lines", "  \r\n\t\r\n\r\n", vazio},
        {"title line alone", QByteArray(kCabecalho) + "\r\n", soTitulo},
        {"title line and blank lines", QByteArray(kCabecalho) + "\r\n\r\n   \n", soTitulo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(arquivo);
        // Written byte by byte and not through Grava, which would add a line end and so change the
        // cases.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        Importa(arquivo);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
        // Guards the last() below, which needs a list that is not empty.
        ASSERT_FALSE(Avisos().isEmpty());
        EXPECT_EQ(Avisos().last(), c.aviso);
        EXPECT_EQ(Staging().toStdString(), "10|DA IMPORTAÇÃO ANTERIOR|3");
        // Even for these files both questions were asked and the three answers used.
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
    }
}

TEST_F(ArquivosInventario, LongDescriptionsBlankLinesAndAMissingLastSeparatorImportWholeHoweverTheLinesEnd) {
    InventarioExportavel(*this);
    AbreItens();
    // The 8 characters of "FARINHA " and 892 letters make 900; the next line checks this sum
    // before the file depends on it.
    const QString longa = QString("FARINHA ") + QString(892, QChar(u'Ã'));  // 900 characters
    ASSERT_EQ(longa.size(), 900);
    const QString arquivo = pasta.file("longa.txt");
    for (const char* fim : {"\r\n", "\n", "\r"}) {
        // Percent encoding makes the line end readable in a failure message: CR LF shows as
        // %0D%0A.
        SCOPED_TRACE(QByteArray(fim).toPercentEncoding().toStdString());
        Grava(arquivo, {"qualquer cabeçalho",
                        LinhaArquivo({"9", "1", "55", longa, "SC", "1.234,5", "10", "", "", "", "", "", "", "", "", "", "1", "7",
                                      "01012000", ""}),
                        "",
                        // the last field without its ';'
                        QStringList({"9", "2", "56", "SAL", "KG", "2", "3", "", "", "", "", "", "", "", "", "", "2", "7", "", "4"})
                            .join(';')},
              QLatin1String(fim));
        Importa(arquivo);
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
        // CHAR_LENGTH counts characters, so 900 means that the long description was not cut; its
        // whole text is compared further down. As each import replaces the staging, the three
        // rounds give the same two rows.
        const QStringList staged = Linhas(
            "SELECT ITEM_CODPRODSERV, CHAR_LENGTH(PROD_DESCRICAO), ITEM_QUANTIDADE, PROD_NCM, PROD_COD_SUBGRUPO "
            "FROM AUD022_ESTQITENS_TMP ORDER BY CODIGO");
        EXPECT_EQ(staged, QStringList({"55|900|1234,5|01012000|", "56|3|2||4"}));
        EXPECT_EQ(Linhas("SELECT PROD_DESCRICAO FROM AUD022_ESTQITENS_TMP WHERE ITEM_CODPRODSERV = 55"), QStringList({longa}));
    }
}

// A last line cut short (LF or CR LF ends before it) is stored as read and
// named in the closing message with its number; a whole file shows none.
// A NUL inside a stored line refuses the file, naming the line.
TEST_F(ArquivosInventario, ALastLineWithoutItsEndIsStoredAndNamedAndANulRefusesTheFile) {
    InventarioExportavel(*this);
    AbreItens();
    const QString arquivo = pasta.file("cortado.txt");
    const QByteArray primeira = LinhaArquivo({"9", "1", "55", "ARROZ", "KG", "4", "40", "", "", "", "", "", "", "", "", "",
                                              "1", "7", "", ""}).toLatin1();
    const QByteArray ultima = LinhaArquivo({"9", "2", "56", "SAL", "KG", "2", "3", "", "", "", "", "", "", "", "", "", "2",
                                            "7", "", "4"}).toLatin1();
    // The three cases hold the same two item lines and differ in their line ends, so the staging
    // is the same and only the closing message changes.
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        const char* aviso;  // empty: no message
    };
    const Caso casos[] = {
        {"cut, LF", "CAB\n" + primeira + "\n" + ultima, "linha 3: última linha sem fim de linha: o arquivo pode estar cortado"},
        {"cut, CR LF", "CAB\r\n" + primeira + "\r\n" + ultima,
         "linha 3: última linha sem fim de linha: o arquivo pode estar cortado"},
        {"whole", "CAB\r\n" + primeira + "\r\n" + ultima + "\r\n", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        // Messages add up over the cases; the difference shows whether this import added one.
        const qsizetype antes = dialogos.messages().size();
        Importa(arquivo);
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
        EXPECT_EQ(Staging(), "55|ARROZ|4 / 56|SAL|2");
        // An empty text has its terminator as first character, so this is true only for the cases
        // that expect a message.
        if (*c.aviso) {
            ASSERT_EQ(dialogos.messages().size(), antes + 1);
            EXPECT_EQ(dialogos.messages().last(),
                      QStringLiteral("arquivo ") + arquivo + QStringLiteral(" importado\n") + QString::fromUtf8(c.aviso));
        } else {
            EXPECT_EQ(dialogos.messages().size(), antes);
        }
    }
    // The last line ending in its code, no ";" after it: the code may be cut
    // (40 read as 4): that line is left out and named, the one before it
    // stored.
    {
        // The block closes the file, and so writes it out, before the import opens it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Dropping the last byte removes just the final ';', so the file ends in the digit 4 with
        // neither separator nor line end to show that the number is complete. In the cases above
        // the ';' was there and the line was stored.
        f.write("CAB\r\n" + primeira + "\r\n" + ultima.left(ultima.size() - 1));
    }
    // With 56 gone beforehand, a row of that product afterwards could only come from the import
    // under test.
    Sql("DELETE FROM AUD022_ESTQITENS_TMP WHERE ITEM_CODPRODSERV = 56");
    Importa(arquivo);
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // Two messages for the same line: the field that may be incomplete, then what was done with
    // the line.
    EXPECT_EQ(dialogos.messages().last(),
              QStringLiteral("arquivo ") + arquivo +
                  QString::fromUtf8(" importado\nlinha 3: campo 20 (PROD_COD_SUBGRUPO): '4', número inteiro último da "
                                    "linha: pode estar incompleto\nlinha 3: última linha sem fim de linha: o arquivo "
                                    "pode estar cortado; a linha ficou de fora, as anteriores foram lidas"));
    EXPECT_EQ(Staging(), "55|ARROZ|4") << "the line before it alone";
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The length is given because the text contains a NUL, where a plain C string would end: 34
    // bytes and CR LF make 36. "9;2;56;S" is 8 bytes, so the NUL is at position 9, counted from 1
    // as in the message.
    f.write("CAB\r\n" + primeira + "\r\n" + QByteArray("9;2;56;S\0L;KG;2;3;;;;;;;;;;2;7;;4;\r\n", 36));
    f.close();
    Importa(arquivo);
    ASSERT_FALSE(Erros().isEmpty());
    EXPECT_EQ(Erros().last(), QStringLiteral("ERRO ROTINA TFrEstoques::Button3Click: \narquivo ") + arquivo +
                                  QString::fromUtf8(" recusado, nenhum ítem importado:\nlinha 3: byte NUL na posição 9"));
    EXPECT_EQ(Staging(), "55|ARROZ|4");
}

// A file written in UTF-8 (with or without its mark) is stored in its
// characters, and the closing message says how it was read, beside a cut
// last line that was stored; a file in the Windows code page says nothing. The count list
// looks its descriptions up the same way.
TEST_F(ArquivosInventario, AFileWrittenInUtf8IsStoredInItsCharactersAndTheClosingMessageSaysSo) {
    InventarioExportavel(*this);
    AbreItens();
    const QString arquivo = pasta.file("utf8.txt");
    const QString nome = QStringLiteral("JOSÉ DA CONCEIÇÃO");
    const QString primeira = LinhaArquivo({"9", "1", "55", nome, "KG", "4", "40", "", "", "", "", "", "", "", "", "", "1", "7",
                                           "", ""});
    const QString ultima = LinhaArquivo({"9", "2", "56", "SAL", "KG", "2", "3", "", "", "", "", "", "", "", "", "", "2", "7",
                                         "", "4"});
    // Has no end after its last line; the cases add one, or leave it out to get the cut file.
    const QString texto = "CAB\r\n" + primeira + "\r\n" + ultima;
    const QString utf8 = "linha 2: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas como UTF-8";
    const QString marca = "linha 1: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas como UTF-8";
    const QString cortada = "linha 3: última linha sem fim de linha: o arquivo pode estar cortado";
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        QString aviso;  // empty: no message
    };
    // When a file is both cut and in UTF-8, the message about the cut comes first and that about
    // the encoding after it.
    const Caso casos[] = {
        {"Windows-1252", text::Cp1252::encode(texto + "\r\n"), QString()},
        {"Windows-1252, cut", text::Cp1252::encode(texto), cortada},
        {"UTF-8", (texto + "\r\n").toUtf8(), utf8},
        // blanks after the last line end are no line stored
        {"UTF-8, blanks without their end", (texto + "\r\n  ").toUtf8(), utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + (texto + "\r\n").toUtf8(), marca},
        {"UTF-8 with its mark, cut", "\xEF\xBB\xBF" + texto.toUtf8(), cortada + '\n' + marca},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        const qsizetype antes = dialogos.messages().size();
        Importa(arquivo);
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
        // The same rows are expected from every case, whatever the encoding of the file.
        EXPECT_EQ(Staging(), "55|" + nome + "|4 / 56|SAL|2");
        if (!c.aviso.isEmpty()) {
            ASSERT_EQ(dialogos.messages().size(), antes + 1);
            EXPECT_EQ(dialogos.messages().last(), "arquivo " + arquivo + " importado\n" + c.aviso);
        } else {
            EXPECT_EQ(dialogos.messages().size(), antes);
        }
    }

    // The count list: a description in UTF-8 finds its registered product.
    const QString lista = QStringLiteral("COD\tDESCRICAO\tUN\tQTDE\tX\tVALOR\r\n1\tCAFÉ MOÍDO\tUN\t3\t\t9\r\n");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\xEF\xBB\xBF" + lista.toUtf8());
    f.close();
    // The file's name is the only answer needed: the description is found in the register, so the
    // question about unknown products does not come up.
    dialogos.answerOpenFile(arquivo);
    janela->Button40->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // Product 12 was found by its description, not by the 1 in the first column of the list.
    EXPECT_EQ(Linhas("SELECT CODPRODSERV, QUANTIDADE FROM AUD021_ESTQITENS WHERE CODIGO > 100"), QStringList({"12|3"}));
    EXPECT_EQ(dialogos.messages().last(), "arquivo " + arquivo + " importado\n" + marca);
}

TEST_F(ArquivosInventario, ExportRefusesAValueThatWouldShiftTheLineAndAnEmptyInventoryWritesAnEmptyFile) {
    InventarioExportavel(*this);
    // Written out, this note would make one field more of the line, and the import would refuse it
    // for its count.
    Sql("UPDATE AUD021_ESTQITENS SET OBS = 'CAIXA; FUNDO' WHERE CODIGO = 2");
    AbreItens();
    const QString arquivo = pasta.file("recusado.txt");
    dialogos.answerSaveFile(arquivo);
    janela->Button2->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_EQ(Erros().last(), "o ítem 2 tem ';' ou quebra de linha no campo OBS: o arquivo não seria lido de volta, "
                              "exportação recusada");
    // The refusal leaves no file behind, not even one with the lines before item 2.
    EXPECT_FALSE(QFile::exists(arquivo));

    Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (2, 7, '2022-02-02')");
    // Back to the register first, as AbreItens starts from there.
    janela->BitBtn3->click();
    AbreItens("2");
    const QString vazio = pasta.file("vazio.txt");
    dialogos.answerSaveFile(vazio);
    janela->Button2->click();
    EXPECT_EQ(Avisos().last(), "tabela vazia");
    // The file exists but has no title line either; a missing file would give the marker text of
    // LeArquivo.
    EXPECT_EQ(LeArquivo(vazio), "");
}

// The export on a full disk and in a folder that refuses: said, the
// earlier file whole.
TEST_F(ArquivosInventario, AnExportThatCannotBeWrittenIsSaidAndTheEarlierFileStays) {
    InventarioExportavel(*this);
    AbreItens();
    QDir().mkpath(pasta.file("saida"));
    const QString arquivo = pasta.file("saida/InventarioExportado.txt");
    // The helper runs the export through this function and gets back what was said. The dialogs
    // are cleared on each run, so the text returned belongs to that run alone and not to an
    // earlier one.
    gravacaoquefalha::FalhaDitaEArquivoInteiro(arquivo, [&] {
        dialogos.clear();
        dialogos.answerSaveFile(arquivo);
        janela->Button2->click();
        return dialogos.messages() + dialogos.questions();
    });
}

TEST_F(ArquivosInventario, SelectedStagingLinesArePointedToAPickedProduct) {
    InventarioExportavel(*this);
    Sql("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO) VALUES (1, 90, 'ARROZ AGULHA')");
    Sql("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO) VALUES (2, 91, 'FEIJAO')");
    Sql("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO) VALUES (3, 92, 'ARROZ BRANCO')");
    AbreItens();
    janela->Button4->click();
    janela->Button6->click();
    // Without a selection the button gives a notice and goes no further.
    EXPECT_EQ(Avisos().last(), "selecione uma ou mais linhas abaixo");

    ui::DBGrid* g = janela->DBGrid3;
    g->ClearSelectedRows();
    for (const char* k : {"1", "3"}) {
        Posiciona(g, "CODIGO", k);
        g->setCurrentRowSelected(true);
    }
    // Takes the place of the user in the product window: goes to product 10 and accepts. It uses
    // EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a value.
    FrCadProdJanela().MostraModal = [] {
        EXPECT_TRUE(FrCadProd->DBGrid1->DataSet()->Locate("CODIGO", 10));
        return int(QDialog::Accepted);
    };
    dialogos.answerYes();
    janela->Button6->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // The question shows the statement with the keys of the two selected lines.
    EXPECT_TRUE(dialogos.questions().last().contains("WHERE CODIGO IN ( 1, 3 )")) << dialogos.questions().last().toStdString();
    // The code is replaced by 10 in the selected lines, while their descriptions stay as they were
    // staged.
    EXPECT_EQ(Staging(), "10|ARROZ AGULHA| / 91|FEIJAO| / 10|ARROZ BRANCO|");
}

TEST_F(ArquivosInventario, CountListListsUnknownDescriptionsAndWritesNothingWhenCancelled) {
    InventarioExportavel(*this);
    AbreItens();
    const QString arquivo = pasta.file("contagem.txt");
    Grava(arquivo, {"COD\tDESCRICAO\tUN\tQTDE\tX\tVALOR",
                    "1\tFEIJAO\tKG\t10\t\t55,5",
                    "2\tGOIABADA\tUN\t3\t\t9",
                    "3\tCAFÉ MOÍDO\tUN\t1.000\t\t2.000,00"});
    dialogos.answerOpenFile(arquivo).answerNo();
    janela->Button40->click();
    EXPECT_EQ(dialogos.questions().last().toStdString(),
              "estas descrições não estão no cadastro de produtos e serão gravadas com o produto 0:\n"
              "linha 3: GOIABADA\n\nimporta assim mesmo?");
    // After the No not even the two lines with known products are stored: the four items are those
    // of the setup.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD021_ESTQITENS"), QStringList({"4"}));

    dialogos.answerOpenFile(arquivo).answerYes();
    janela->Button40->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // The COD column of the list (1, 2, 3) is not the product's code: FEIJAO becomes 11 through
    // its description, and the unknown GOIABADA becomes 0. Inventory 1 and establishment 7 are
    // those of the open inventory.
    EXPECT_EQ(Linhas("SELECT CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR FROM AUD021_ESTQITENS "
                     "WHERE CODIGO > 100 ORDER BY CODIGO"),
              QStringList({"1|7|1|11|10|55,5", "1|7|1|0|3|9", "1|7|1|12|1000|2000"}));
    // The four items of the setup and the three of the list.
    EXPECT_EQ(Grade(janela->DBGrid2, {"CODIGO"}).size(), 7) << "the items page shows them";

    // A quantity with a point as decimal separator refuses the whole list.
    Grava(arquivo, {"cabecalho", "1\tFEIJAO\tKG\t10\t\t1", "2\tARROZ\tKG\t2.5\t\t1"});
    dialogos.answerOpenFile(arquivo);
    janela->Button40->click();
    EXPECT_EQ(Erros().last(), "arquivo " + arquivo + " recusado, nenhuma contagem importada:\n"
                              "linha 3: campo 4 (QTDE): '2.5' não é um número de até 4 casas decimais");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD021_ESTQITENS"), QStringList({"7"}));
}

}  // namespace

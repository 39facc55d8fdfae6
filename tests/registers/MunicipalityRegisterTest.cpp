// The municipalities register, driven through its handlers: the take-over
// of a service-order batch's municipalities, and the text file written and
// read back.

#include "ApplicationRegisters.h"

#include "text/Cp1252.h"

#include <QFile>

namespace {

// Reads the raw bytes without text mode, so the CR LF ends and cp1252 letters are compared
// exactly. A file that does not open yields a marker instead of an empty array, so a missing
// export cannot pass for an empty one.
QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// Lote4 fills the source tables, Transporta drives the window from the register to the take-over,
// and Registro reads the result straight from the table, not from a grid. Answers to the dialogs
// are queued before the handler runs, since the questions come up inside the call.
class MunicipalityRegister : public ApplicationRegisters {
protected:
    // Batch 4 of the service-order import lists three municipalities.
    void Lote4() {
        Sql("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO) VALUES (4, 'LOTE QUATRO')");
        // The rows go in against the name order, so keys 1 to 3 given by name cannot come from the
        // insertion order.
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('PB', 300, 'SOUSA', 4)");
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('PB', 250, 'OLHO D''AGUA', 4)");
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('PB', 100, 'CAJAZEIRAS', 4)");
        // Batch 5 has no row in OS_CADIMPORTA, yet the batch list is expected to show it. NATAL
        // must not turn up in the register when batch 4 is taken over.
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('RN', 900, 'NATAL', 5)");
    }
    // Down to the batch's municipalities, then "Transporta".
    void Transporta() {
        // The order counts: Button11Click brings the batch list, the double-click acts on the row
        // VaiPara made current, and Button12Click takes what that opened. A completed take-over
        // leaves both grids without a data source, so each run walks the whole path again.
        w->PreparaTelaMunicipios(QString());
        w->Button11Click();
        VaiPara(w->DBGrid30, "CODIGOIMP", "4");
        w->DBGrid30DblClick();
        w->Button12Click();
    }
    QStringList Registro() {
        // In SQL a NULL joined with || makes the whole string NULL, hence the COALESCE on the
        // three optional columns. NULL and an empty value therefore read alike: a row with only
        // key and name gives "12|D'ÁGUA|||".
        return Coluna("SELECT CODIGO || '|' || NOME || '|' || COALESCE(COD_IBGE, '') || '|' || COALESCE(COD_SEFAZ, '') || "
                      "'|' || COALESCE(UF, '') L FROM AA_010CAD_MUNIC ORDER BY CODIGO",
                      "L");
    }
};

TEST_F(MunicipalityRegister, TakeOverIntoAnEmptyRegisterAsksOnceAndNumbersInNameOrder) {
    Lote4();
    // The steps of Transporta are written out here so that the grids and the active tab can be
    // checked between them.
    w->PreparaTelaMunicipios(QString());
    w->Button11Click();
    EXPECT_EQ(Lista(w->DBGrid30, "CODIGOIMP"), (QStringList{"4", "5"}));
    VaiPara(w->DBGrid30, "CODIGOIMP", "4");
    w->DBGrid30DblClick();
    EXPECT_EQ(w->PageControl1->findChild<ui::PageControl*>("PageControlTab9_1")->ActivePage(), w->TabSheet9_1_3);
    EXPECT_EQ(Lista(w->DBGrid31, "NOME"), (QStringList{"CAJAZEIRAS", "OLHO D'AGUA", "SOUSA"}));
    // One answer is enough: with an empty register the question about replacing does not come up,
    // which the list of questions below confirms.
    dialogs.answerYes();
    w->Button12Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"importa municipios da os?"});
    EXPECT_EQ(dialogs.messages(), QStringList{"operação concluída"});
    // The batch's code lands in COD_SEFAZ while CODIGO is numbered anew from 1: SOUSA, code 300,
    // becomes "3|SOUSA||300|PB". The apostrophe of OLHO D'AGUA turns into a blank, and COD_IBGE
    // stays empty.
    EXPECT_EQ(Registro(), (QStringList{"1|CAJAZEIRAS||100|PB", "2|OLHO D AGUA||250|PB", "3|SOUSA||300|PB"}));
    EXPECT_EQ(w->PageControl1->findChild<ui::PageControl*>("PageControlTab9_1")->ActivePage()->objectName(),
              "TabSheet9_1_1");
    // Both batch grids must be released once the take-over is done, while the register's own grid
    // already lists the new keys.
    EXPECT_EQ(w->DBGrid30->dataSource(), nullptr);
    EXPECT_EQ(w->DBGrid31->dataSource(), nullptr);
    EXPECT_EQ(Lista(w->DBGrid29, "CODIGO"), (QStringList{"1", "2", "3"}));
}

TEST_F(MunicipalityRegister, ReplacingTheRegisterIsAllOrNothing) {
    Lote4();
    // Keys 7 and 8 lie outside the 1 to 3 a take-over gives, so a leftover old row or a stray new
    // one shows up in the comparison.
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_SEFAZ, UF) VALUES (7, 'ANTIGO', 1, 'PB')");
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_SEFAZ, UF) VALUES (8, 'VELHO', 2, 'PB')");
    Sql("SET GENERATOR GEN_AA_010CAD_MUNIC TO 8");
    const QStringList antes = Registro();

    // No to the second question: nothing changes.
    dialogs.answerYes().answerNo();
    Transporta();
    EXPECT_EQ(dialogs.questions(), (QStringList{"importa municipios da os?",
                                                QStringLiteral("tem municipios já cadastrados no módulo AUDITORIA. "
                                                               "É para substituí-los?")}));
    EXPECT_EQ(Registro(), antes);

    // A failure on the third row keeps the old register and its generator.
    FalhaAoInserir("AA_010CAD_MUNIC", "NEW.NOME = 'SOUSA'");
    dialogs.clear();
    dialogs.answerYes().answerYes();
    // SOUSA comes last by name, so CAJAZEIRAS and OLHO D AGUA are already inserted when the
    // trigger fires, and the undoing has real work to do.
    const QString erro = TextoDaExcecao([&] { Transporta(); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA TFrCadastros::Button12Click: ")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("E_FALHA_TESTE")) << erro.toStdString();
    EXPECT_EQ(Registro(), antes);
    // Checked apart from the rows because a generator stands outside transactions: a rollback
    // brings the rows back but not a changed generator value.
    EXPECT_EQ(Generator("AA_010CAD_MUNIC"), 8);

    // Without the failure the batch replaces the register from key 1.
    Sql("DROP TRIGGER T_FALHA_TESTE");
    dialogs.clear();
    dialogs.answerYes().answerYes();
    Transporta();
    EXPECT_EQ(Registro(), (QStringList{"1|CAJAZEIRAS||100|PB", "2|OLHO D AGUA||250|PB", "3|SOUSA||300|PB"}));
    // The generator goes down from 8 to 3, the last key given.
    EXPECT_EQ(Generator("AA_010CAD_MUNIC"), 3);
}

TEST_F(MunicipalityRegister, TheTextFileRestoresKeysAndNamesAndLeavesTheGeneratorAtTheHighestKey) {
    // By name the keys run 9, 12, 5, so the highest is neither the first nor the last line of the
    // file. A generator left at the last key read would stand at 5, not at 12.
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (5, 'SOUSA', NULL, 250, 'PB')");
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (12, 'D''ÁGUA', NULL, NULL, NULL)");
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) "
        "VALUES (9, 'CAJAZEIRAS; SERTÃO', 2503704, 300, 'PB')");
    const QStringList antes = Registro();
    const QString arquivo = programa->file("ExportaMunicApl.txt");
    w->PreparaTelaMunicipios(QString());
    dialogs.answerSaveFile(arquivo);
    w->Button21Click();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().first().defaultName.section('/', -1), "ExportaMunicApl.txt");
    EXPECT_EQ(dialogs.messages(), QStringList{"registros exportados para \n" + arquivo});
    // In name order; the name holding ";" quoted.
    EXPECT_EQ(Le(arquivo), text::Cp1252::encode(QStringLiteral("9;\"CAJAZEIRAS; SERTÃO\";2503704;300;PB;\r\n"
                                                               "12;D'ÁGUA;;;;\r\n"
                                                               "5;SOUSA;;250;PB;\r\n")));

    // With the table empty and the generator at 0, whatever is found after the import can only
    // come from the file.
    Sql("DELETE FROM AA_010CAD_MUNIC");
    Sql("SET GENERATOR GEN_AA_010CAD_MUNIC TO 0");
    dialogs.clear();
    dialogs.answerOpenFile(arquivo);
    w->Button123Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"3 registros importados de \n" + arquivo});
    EXPECT_EQ(Registro(), antes);
    EXPECT_EQ(Generator("AA_010CAD_MUNIC"), 12);
    EXPECT_EQ(Lista(w->DBGrid29, "CODIGO"), (QStringList{"9", "12", "5"}));
}

// Every line of a file stores its municipality, whatever follows the fifth
// separator: the sixth field "\" );" of the files this window wrote before,
// other trailing text, or no final separator; the window's own export with
// a quoted name reads back as it was.
TEST_F(MunicipalityRegister, EveryLineOfTheFileIsStoredWhateverFollowsItsFifthField) {
    struct Caso {
        const char* nome;
        const char* conteudo;
        QStringList esperado;
        const char* semFim = "";  // the words naming a last line without its end
    };
    // Shared by the first three cases, whose lines differ only in what follows the fifth field.
    const QStringList tres = {"1|CAJAZEIRAS||300|PB", "2|PATOS||200|PB", "3|SOUSA|2516201|250|PB"};
    const Caso casos[] = {
        {"sexto campo de aspas",
         "1;CAJAZEIRAS;;300;PB;\" );\r\n2;PATOS;;200;PB;\" );\r\n3;SOUSA;2516201;250;PB;\" );\r\n", tres},
        {"outro texto depois do quinto campo", "1;CAJAZEIRAS;;300;PB;x\r\n2;PATOS;;200;PB;;;\r\n3;SOUSA;2516201;250;PB;\"\r\n",
         tres},
        {"sem separador final", "1;CAJAZEIRAS;;300;PB\r\n2;PATOS;;200;PB\r\n3;SOUSA;2516201;250;PB", tres,
         "\nlinha 3: última linha sem fim de linha: o arquivo pode estar cortado"},
        {"exportação da própria janela", "9;\"CAJAZEIRAS; SERTÃO\";2503704;300;PB;\r\n12;D'ÁGUA;;;;\r\n",
         {"9|CAJAZEIRAS; SERTÃO|2503704|300|PB", "12|D'ÁGUA|||"}},
    };
    const QString arquivo = programa->file("municipios.txt");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases reuse keys 1 to 3, and a key already in the register would refuse the file.
        Sql("DELETE FROM AA_010CAD_MUNIC");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text::Cp1252::encode(QString::fromUtf8(c.conteudo)));
        // Closing writes the buffered bytes out before the import opens the same path.
        f.close();
        dialogs.clear();
        // Called with the path directly, so no file dialog comes up and no answer is queued.
        w->ImportaTxtMunicipios(arquivo, "AA_010CAD_MUNIC");
        EXPECT_EQ(dialogs.messages(), QStringList{QString::number(c.esperado.size()) + " registros importados de \n" +
                                                  arquivo + QString::fromUtf8(c.semFim)});
        EXPECT_EQ(Registro(), c.esperado);
    }
}

TEST_F(MunicipalityRegister, AnImportThatCannotStandWhollyWritesNothing) {
    // Key 9 is the one the first case repeats on its second line. That case's first line, key 20,
    // is good and must still not be stored.
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_SEFAZ, UF) VALUES (9, 'CAJAZEIRAS', 300, 'PB')");
    Sql("SET GENERATOR GEN_AA_010CAD_MUNIC TO 9");
    const QStringList antes = Registro();
    struct Caso {
        const char* nome;
        const char* conteudo;
        const char* motivo;
        const char* fim = "";  // how the refusal ends, before "; nada foi importado"
    } const casos[] = {
        {"chave presente", "20;PATOS;;200;PB;\r\n9;CAJAZEIRAS;;300;PB;\r\n", "linha 2: CODIGO 9 já cadastrado"},
        {"três valores", "20;PATOS;;200;PB;\r\n21;POMBAL;\r\n", "linha 2: 3 campo(s), o leiaute pede de 4 a 5"},
        {"número ilegível", "20;PATOS;;2O0;PB;\r\n", "linha 1: campo 4 (COD_SEFAZ): '2O0' não é um código de dígitos"},
        {"aspas sem fechamento", "20;PATOS;;200;PB;\r\n21;\"POMBAL;;400;PB;\r\n", "linha 2: campo 2 (NOME): aspas sem fechamento até o fim da linha"},
        // A NUL never goes into a name; a field of megabytes is quoted cut.
        {"NUL no nome", "20;PA#TOS;;200;PB;\r\n", "linha 1: byte NUL na posição 6"},
        {"número de 5 MB", "20;PATOS;;200;PB;\r\n21;POMBAL;;@;PB;\r\n",
         "linha 2: campo 4 (COD_SEFAZ): 'XXXXXXXXXX", "… (5000000 caracteres)' não é um código de dígitos"},
    };
    const QString arquivo = programa->file("municipios.txt");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray bytes = text::Cp1252::encode(QString::fromUtf8(c.conteudo));
        // The replacements wait until after the encoding because fromUtf8 stops at the first NUL
        // of a C string. Positions count from 1: in "20;PA#TOS" the NUL is byte 6.
        bytes.replace('#', '\0').replace("@", QByteArray(5000000, 'X'));
        f.write(bytes);
        f.close();
        // A refused content arrives as an exception, whereas a file that does not open, tried at
        // the end of this test, only gives a message.
        const QString texto = TextoDaExcecao([&] { w->ImportaTxtMunicipios(arquivo, "AA_010CAD_MUNIC"); });
        EXPECT_TRUE(texto.startsWith(QStringLiteral("arquivo ") + arquivo + QStringLiteral(", ") + QString::fromUtf8(c.motivo)))
            << texto.left(300).toStdString();
        // Where fim is empty this checks the closing words alone; the five-megabyte field also
        // fills it, to see the cut value end with its full length.
        EXPECT_TRUE(texto.endsWith(QString::fromUtf8(c.fim) + QStringLiteral("; nada foi importado")))
            << texto.left(300).toStdString();
        EXPECT_LT(texto.size(), 1000) << "a field quoted whole";
        EXPECT_EQ(Registro(), antes);
        EXPECT_EQ(Generator("AA_010CAD_MUNIC"), 9);
    }
    // A file without a municipality (empty, or line ends only) is said so.
    for (const QByteArray& nada : {QByteArray(), QByteArray(3000, '\r')}) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(nada);
        f.close();
        EXPECT_EQ(TextoDaExcecao([&] { w->ImportaTxtMunicipios(arquivo, "AA_010CAD_MUNIC"); }),
                  QStringLiteral("arquivo ") + arquivo + QStringLiteral(" sem nenhum município; nada foi importado"));
        EXPECT_EQ(Registro(), antes);
    }
    // A file that cannot be read is said so.
    dialogs.clear();
    w->ImportaTxtMunicipios(programa->file("nao-existe.txt"), "AA_010CAD_MUNIC");
    EXPECT_EQ(dialogs.messages(), QStringList{"arquivo [" + programa->file("nao-existe.txt") + "] não pode ser aberto"});
}

TEST_F(MunicipalityRegister, TheExportFollowsTheGridsOrderAndAFileThatCannotBeCreatedIsNamed) {
    // Inserted so that key order and name order differ: by name ANGICOS, key 2, comes first.
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_SEFAZ, UF) VALUES (1, 'SOUSA', 300, 'PB')");
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_SEFAZ, UF) VALUES (2, 'ANGICOS', 100, 'RN')");
    w->PreparaTelaMunicipios(QString());
    EXPECT_EQ(Lista(w->DBGrid29, "CODIGO"), (QStringList{"2", "1"}));
    // The title click takes a column index, so the column is looked up by its field name. If no
    // column matches, -1 stays and the assertion stops the test before the click.
    int coluna = -1;
    for (int i = 0; i < w->DBGrid29->ColumnCount(); ++i)
        if (w->DBGrid29->Column(i).FieldName() == "COD_SEFAZ") coluna = i;
    ASSERT_GE(coluna, 0);
    w->DBGrid29TitleClick(coluna);
    const QString arquivo = programa->file("ordem.txt");
    dialogs.answerSaveFile(arquivo);
    w->Button21Click();
    EXPECT_EQ(Le(arquivo), QByteArray("2;ANGICOS;;100;RN;\r\n1;SOUSA;;300;PB;\r\n"));

    // Opening a QFile for writing does not create missing folders, so this path fails whatever
    // rights the user has.
    const QString impossivel = programa->file("nao-ha/pasta/ordem.txt");
    dialogs.clear();
    dialogs.answerSaveFile(impossivel);
    w->Button21Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Não foi possível gravar o arquivo " + impossivel + ": o arquivo ou a pasta dele não existe"});
    EXPECT_FALSE(QFile::exists(impossivel));
}

}  // namespace

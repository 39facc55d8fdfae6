// The municipality import of the audit register window: a file as the
// application's municipality export writes it (a name holding ";" quoted, a
// last line without line end) comes in whole, with the key generator above
// the imported codes; a file that cannot come in whole writes nothing.

#include "CadastrosAuditoriaTeste.h"

#include "records/Geralbrevanton.h"

#include <QFile>

namespace {

class ImportaMunicipios : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        Sql("DELETE FROM AA_010CAD_MUNIC");
        Sql("SET GENERATOR GEN_AA_010CAD_MUNIC TO 0");
    }
    QString Arquivo(const QByteArray& conteudo) {
        const QString caminho = pasta.file(QStringLiteral("ExportaMunicApl.txt"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        return caminho;
    }
    void Importa(const QString& arquivo) {
        dialogos.answerOpenFile(arquivo);
        registros::ExecutaTratando(
            [&] { janela->ImportaMunicipiosTxt(arquivo, Geralbrevanton::AA_010CAD_MUNIC, 2); });
    }
    QStringList Municipios() {
        return Linhas("SELECT CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF FROM AA_010CAD_MUNIC ORDER BY CODIGO");
    }
};

// Three municipalities, as the export writes them: every field followed by
// ";", a name with ";" between quotes, a cp1252 letter, no line end at the end.
const QByteArray kExportacao = "1;ABAIRA;2900108;101;BA;\r\n"
                               "2;\"SANTA RITA; DE CASSIA\";2928109;;BA;\r\n"
                               "3;S\xC3O DESID\xC9RIO;2928703;103;BA;";

TEST_F(ImportaMunicipios, AnExportedFileComesInWholeWithTheGeneratorAboveItsCodes) {
    const QString arquivo = Arquivo(kExportacao);
    Importa(arquivo);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Municipios(), (QStringList{QStringLiteral("1|ABAIRA|2900108|101|BA"),
                                         QStringLiteral("2|SANTA RITA; DE CASSIA|2928109||BA"),
                                         QStringLiteral("3|SÃO DESIDÉRIO|2928703|103|BA")}));
    // Stored as read, the last line without its end named.
    EXPECT_EQ(Mensagens().value(0), QStringLiteral("3 registros importados de \n") + arquivo +
                                        "\nlinha 3: última linha sem fim de linha: o arquivo pode estar cortado");
    // The list shows the register as it now is.
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid29->dataSource(), {"CODIGO"}), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(dm.PegaGenProcedure(Geralbrevanton::AA_010CAD_MUNIC), 4);
}

// Every line of a file stores its municipality, whatever follows the fifth
// separator: the sixth field the application's register window ends its
// lines with (a quote, a blank, ")" and ";"), other trailing text, or
// nothing at all; a quoted name keeps its ";".
TEST_F(ImportaMunicipios, EveryLineComesInWhateverFollowsItsFifthField) {
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        QStringList esperado;
    };
    const QStringList tres = {QStringLiteral("1|ABAIRA|2900108|101|BA"), QStringLiteral("2|ANDARAI|2901205|102|BA"),
                              QStringLiteral("3|BARRA|2902708|103|BA")};
    const Caso casos[] = {
        {"sexto campo de aspas, como a janela de cadastros escreve",
         "1;ABAIRA;2900108;101;BA;\" );\r\n2;ANDARAI;2901205;102;BA;\" );\r\n3;BARRA;2902708;103;BA;\" );\r\n", tres},
        {"texto qualquer depois do quinto campo",
         "1;ABAIRA;2900108;101;BA;x;y\r\n2;ANDARAI;2901205;102;BA;;\r\n3;BARRA;2902708;103;BA;\"\"\r\n", tres},
        {"quinto campo sem separador final", "1;ABAIRA;2900108;101;BA\r\n2;ANDARAI;2901205;102;BA\r\n3;BARRA;2902708;103;BA",
         tres},
        {"nome entre aspas e sexto campo de aspas", "7;\"SANTA RITA; DE CASSIA\";2928109;;BA;\" );\r\n",
         {QStringLiteral("7|SANTA RITA; DE CASSIA|2928109||BA")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AA_010CAD_MUNIC");
        dialogos.clear();
        Importa(Arquivo(c.conteudo));
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(Municipios(), c.esperado);
    }
}

TEST_F(ImportaMunicipios, AFileThatCannotComeInWholeWritesNothing) {
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        const char* trecho;  // of the refusal
        const char* outro = nullptr;  // another part of it
    };
    const Caso casos[] = {
        {"código já cadastrado", kExportacao, "linha 2 do arquivo ["},
        {"linha de três campos", "5;ITABUNA;2914802;105;BA;\r\n6;ILHEUS;2913606\r\n", "linha 2: 3 campo(s), o leiaute pede de 4 a 5"},
        {"código sem dígitos", "X;ITABUNA;2914802;105;BA;\r\n", "linha 1: campo 1 (CODIGO): 'X' não é um código de dígitos"},
        // The state is a word of its list: one of none refuses its line
        // (one cut at the end of the file leaves its line out, as every
        // import's table of cases tries).
        {"UF de três letras", "5;ITABUNA;2914802;105;BAH;\r\n", "linha 1: campo 5 (UF): 'BAH' não é um de: AC, AL"},
        {"UF fora da lista", "5;ITABUNA;2914802;105;XX;\r\n", "linha 1: campo 5 (UF): 'XX' não é um de: AC, AL"},
        {"código repetido no arquivo", "5;ITABUNA;1;1;BA;\r\n5;ILHEUS;2;2;BA;\r\n", "CODIGO 5 repetido no arquivo"},
        // A quote opened inside the five fields and never closed names its
        // line and field, the next lines read as their own.
        {"aspas abertas no nome", "5;ITABUNA;1;1;BA;\r\n6;\"ILHEUS;2;2;BA;\r\n", "linha 2: campo 2 (NOME): aspas sem fechamento"},
        // A NUL never goes into a name, also in the line after an open quote.
        {"NUL no nome", QByteArray("5;ITA#BUNA;1;1;BA;\r\n").replace('#', '\0'), "linha 1: byte NUL na posição 6"},
        {"NUL na linha seguinte de um nome entre aspas", QByteArray("5;\"ITA\r\nBU#NA\";1;1;BA;\r\n").replace('#', '\0'),
         "linha 1: campo 2 (NOME): aspas sem fechamento", "linha 2: byte NUL na posição 3"},
        {"código de 5 MB", QByteArray(5000000, 'X') + ";ITABUNA;1;1;BA;\r\n", "linha 1: campo 1 (CODIGO): 'XXXX", "… (5000000 caracteres)' não é um código de dígitos"},
        {"arquivo vazio", QByteArray(), "sem nenhum município", nullptr},
        {"só fins de linha", QByteArray(3000, '\r'), "sem nenhum município", nullptr},
        {"um PNG", QByteArray("\x89PNG\r\n\x1a\n###\rIHDR").replace('#', '\0'), "linha 3: byte NUL na posição 1"},
    };
    // The register holds code 2 already.
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, UF) VALUES (2, 'JA CADASTRADO', 'BA')");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.clear();
        Importa(Arquivo(c.conteudo));
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros()[0].contains(QString::fromUtf8(c.trecho))) << Erros()[0].left(300).toStdString();
        if (c.outro) EXPECT_TRUE(Erros()[0].contains(QString::fromUtf8(c.outro))) << Erros()[0].left(300).toStdString();
        EXPECT_LT(Erros()[0].size(), 1000) << "a field quoted whole";
        EXPECT_TRUE(Erros()[0].endsWith(QStringLiteral("nenhum município foi importado"))) << Erros()[0].left(300).toStdString();
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('\n').toStdString();
        EXPECT_EQ(Municipios(), QStringList{QStringLiteral("2|JA CADASTRADO|||BA")});
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ImportaMunicipios, ACancelledChoiceOrAnUnreadableFileImportsNothing) {
    dialogos.answerOpenFile(QString());  // the chooser cancelled
    registros::ExecutaTratando([&] {
        janela->ImportaMunicipiosTxt(pasta.file(QStringLiteral("x.txt")), Geralbrevanton::AA_010CAD_MUNIC, 2);
    });
    EXPECT_TRUE(Mensagens().isEmpty());
    const QString ausente = pasta.file(QStringLiteral("nao_existe.txt"));
    Importa(ausente);
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("arquivo [") + ausente + QStringLiteral("] não pode ser aberto")});
    EXPECT_TRUE(Municipios().isEmpty());
}

}  // namespace

// The file imports of the application register window beside another
// connection's write left open on the table they fill: each waits under the
// waiting window, whose "Cancela" ends it at the end of its try naming the
// holder, and nothing of the file is stored.

#include "ApplicationRegisters.h"
#include "CancelaAoLadoDeGravacao.h"
#include "GravacaoAberta.h"

#include "text/Cp1252.h"

#include <QFile>
#include <QPushButton>

#include <functional>

namespace {

// Erros and Mensagens divide the Message entries of dialogs.shown() by icon, so one message lands
// in exactly one of the two lists, and entries of another kind land in neither. Both read what has
// piled up since the last dialogs.clear(), which is why the test clears between cases.
class ImportacaoAplAoLadoDeGravacao : public ApplicationRegisters {
protected:
    // The literal is UTF-8 in the source and goes to disk in code page 1252, so the "Í" of "TERMO
    // - INÍCIO" is one byte in the file instead of two. The QFile closes when it leaves scope, so
    // the content is on disk before a caller can use the path.
    QString Arquivo(const char* nome, const char* conteudo) {
        const QString caminho = programa->file(QString::fromLatin1(nome));
        QFile f(caminho);
        // An ASSERT cannot stand here because it returns without a value and this function returns
        // a QString. A failed open therefore marks the test as failed and still hands back the
        // path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text::Cp1252::encode(QString::fromUtf8(conteudo)));
        return caminho;
    }
    // The name is the Qt object name. A missing button ends this helper before the null pointer is
    // used, but not the test that called it.
    void Clica(const char* nome) {
        auto* b = w->findChild<QPushButton*>(QLatin1String(nome));
        ASSERT_NE(b, nullptr) << nome;
        b->click();
    }
    QStringList Erros() const {
        QStringList r;
        for (const auto& s : dialogs.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon == ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }
    QStringList Mensagens() const {
        QStringList r;
        for (const auto& s : dialogs.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon != ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }
};

// Each case fills its tables, leaves a conflicting write open on a second connection, drives the
// import through the window's own buttons and then compares the tables with what they held before.
// The conflict has to hit a row or key the import really touches, otherwise there is no wait to
// cancel.
TEST_F(ImportacaoAplAoLadoDeGravacao, EachImportStopsAtTheCancelNamingTheHolderAndStoresNothingOfTheFile) {
    // Every case's file, written before the table names them.
    const QString sn = Arquivo("ExportaTabsSN.TXT", "0001;3;ANEXOS 2018;01/01/2018;;LC 155;\r\n0002;5;3;ANEXO I;COMERCIO;\r\n");
    const QString grade = Arquivo("grade.csv", "LIMITE_INICIAL;LIMITE_FINAL;ALIQ_SN\r\n0;180000;0,04\r\n");
    const QString divisorias = Arquivo("CadDivisoriasAnexos.txt",
                                       "CODIGO;TITULO;DESCRICAO;TIPO_PAGINA;CONTROLE\r\n7;ANEXO IV;Planilha;1;\r\n");
    const QString ncms = Arquivo("NCM_ANTECIPAR.txt", "5;2203;3;S;31/03/2019;;\r\n");
    // The row is of user 1, the same user the case creates and selects, and its report name
    // carries an accented letter.
    const QString assinaturas = Arquivo(
        "AssinaPadraoRels.txt",
        "\"CODIGO\";\"CODUSUARIO\";\"RELATORIO\";\"N_ORDEM\";\"PREFIXO\";\"FOTO_ASSINA\";\"PATH_ASSINA\";"
        "\"LARGURA_ASSINA\";\"ALTURA_ASSINA\";\"POS_TOPO_ASSINA\";\"POS_ESQ_ASSINA\";\"STRETCH_ASSINA\";\"CONTROLE\"\r\n"
        "\"9\";\"1\";\"(7) TERMO - INÍCIO\";\"1\";\"7\";\"\";\"nova.bmp\";\"1\";\"2\";\"3\";\"4\";\"0\";\"\"\r\n");
    const QString motivos = Arquivo("DadosMotivosIndefere.txt", "9;Sem parecer;Lei 1;Indeferido\r\n");
    const QString municipios = Arquivo("ExportaMunicApl.txt", "1;CAJAZEIRAS;;300;PB;\r\n2;PATOS;;200;PB;\r\n");
    // Builds the opening of the refusal from the full path Arquivo returned. The grade's case does
    // not use it, since that refusal names the target table's code instead of the file.
    const auto naoImportado = [](const QString& a) {
        return QStringLiteral("arquivo ") + a + QStringLiteral(" não importado");
    };

    struct Caso {
        const char* nome;
        QString arquivo;
        QString recusa;       // how the refusal opens
        const char* onde;     // where the wait says the other program wrote
        // Run one by one in this order, so a DELETE that empties a table has to precede the INSERT
        // that fills it, and a parent row precedes its child.
        QStringList prepara;  // the tables as the import finds them
        const char* aberta;   // the other connection's write, left open
        // Captures the test's locals by reference, which holds because the table and the loop that
        // calls it live in the same scope.
        std::function<void()> importa;
        const char* consulta;
        // Compared as a whole list, order included, so each query sorts its rows. With "ORDER BY
        // 1" the table row T5 comes before the validity row V3.
        QStringList depois;  // the tables afterwards: as they were
    };
    const Caso casos[] = {
        {"Simples Nacional TXT",
         sn,
         naoImportado(sn),
         "em AA010_SN_VIGENCIAS",
         {"INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO) VALUES (3, 'ANEXOS 2018')",
          "INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (5, 3, 'ANEXO I')",
          "SET GENERATOR GEN_AA010_SN_VIGENCIAS TO 100", "SET GENERATOR GEN_AA011_SN_VIGTABELAS TO 200"},
         // The key the file's validity takes.
         "INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO) VALUES (101, 'DE OUTRO')",
         [&] {
             // The click runs the import before it returns, so the file picker's answer has to be
             // queued ahead of it. The generator stands at 100, so the file's validity gets 101,
             // the key the other connection holds, although the file itself says 3.
             w->PreparaTelaSnVigencias(QString());
             dialogs.answerOpenFile(sn);
             Clica("Button119");
         },
         "SELECT 'V' || CODIGO L FROM AA010_SN_VIGENCIAS UNION ALL SELECT 'T' || CODIGO FROM AA011_SN_VIGTABELAS "
         "ORDER BY 1",
         {"T5", "V3"}},
        {"Simples Nacional grade",
         grade,
         QStringLiteral("grade não importada para a tabela código 6"),
         "em AA012_SN_FAIXAS",
         {"INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO) VALUES (1, 'V')",
          "INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (6, 1, 'ANEXO II')",
          "INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) VALUES (9, 6, 0, 1000)",
          "INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA) VALUES (21, 9, 'ALIQ_SN', 0.04)",
          "SET GENERATOR GEN_AA012_SN_FAIXAS TO 50", "SET GENERATOR GEN_AA013_SN_ALIQUOTAS TO 70"},
         // The key the grade's band takes.
         "INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) VALUES (51, 6, 0, 1)",
         [&] {
             // Walks down two levels, validity 1 and then its table 6, because the grade goes into
             // the table that was opened; that is the 6 the refusal names. The band generator
             // stands at 50, so the first new band is 51 and meets the open row.
             w->PreparaTelaSnVigencias(QString());
             w->PaginaSnVigencias->Dados()->setRecNo(1);
             w->DBGrid43DblClick();
             w->PaginaSnVigTabelas->Dados()->setRecNo(1);
             w->DBGrid44DblClick();
             Clica("Button149");
             // Each answer is queued just before the click that uses it: the file for Button151,
             // the yes for Button150. Band 9 and its rate 21 have to survive the cancelled import,
             // hence F9 and A21 afterwards.
             dialogs.answerOpenFile(grade);
             Clica("Button151");
             dialogs.answerYes();
             Clica("Button150");
         },
         "SELECT 'F' || CODIGO L FROM AA012_SN_FAIXAS UNION ALL SELECT 'A' || CODIGO FROM AA013_SN_ALIQUOTAS ORDER BY 1",
         {"A21", "F9"}},
        {"annex dividers",
         divisorias,
         naoImportado(divisorias),
         "em AA_021DIV_ANEXOS",
         {"DELETE FROM AA_021DIV_ANEXOS", "INSERT INTO AA_021DIV_ANEXOS VALUES (1, 'ANEXO II', 'Notas de saída', 2, NULL)",
          "SET GENERATOR GEN_AA_021DIV_ANEXOS TO 1"},
         "INSERT INTO AA_021DIV_ANEXOS VALUES (2, 'DE OUTRO', 'Outro', 1, NULL)",
         [&] {
             // The file's code is 7, yet the open row has code 2: the import numbers its rows from
             // the generator, which stands at 1, so the next key is 2.
             w->PreparaTelaDivAnexos(QString());
             dialogs.answerOpenFile(divisorias);
             Clica("Button153");
         },
         "SELECT CODIGO || '|' || TITULO L FROM AA_021DIV_ANEXOS ORDER BY CODIGO",
         {"1|ANEXO II"}},
        {"NCMs to anticipate",
         ncms,
         naoImportado(ncms),
         "em AA0380_NCMS_ANTECIPA",
         {"DELETE FROM AA0380_NCMS_ANTECIPA",
          "INSERT INTO AA0380_NCMS_ANTECIPA VALUES (1, '8471', '10.1', 'N', '2020-01-15', NULL, 7)",
          "SET GENERATOR GEN_AA0380_NCMS_ANTECIPA TO 1"},
         "INSERT INTO AA0380_NCMS_ANTECIPA VALUES (2, '9999', '1', 'N', '2020-01-01', NULL, NULL)",
         [&] {
             // The same collision as the dividers: the generator at 1 gives the imported row key
             // 2, not the 5 written in the file.
             w->PreparaTelaNcmsAntecipar(QString());
             dialogs.answerOpenFile(ncms);
             Clica("Button143");
         },
         "SELECT CODIGO || '|' || NCM_ANTECIPAR L FROM AA0380_NCMS_ANTECIPA ORDER BY CODIGO",
         {"1|8471"}},
        {"standard signatures of the reports",
         assinaturas,
         naoImportado(assinaturas),
         // An update conflict names no table.
         "no banco de dados",
         {"DELETE FROM AA004_01USUAR_ASSPAD",
          "INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO, PATH_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, "
          "POS_TOPO_ASSINA, POS_ESQ_ASSINA, STRETCH_ASSINA) VALUES (1, 'ANA', 'AUDITORA', 'ana.bmp', 80, 30, 3, 424, 1)",
          "INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, PATH_ASSINA) "
          "VALUES (20, 1, '(31) ANTECIPAÇÃO - RESUMO', 1, '31', 'velha.bmp')",
          "SET GENERATOR GEN_AA004_01USUAR_ASSPAD TO 20"},
         // A row of the user the import deletes first.
         "UPDATE AA004_01USUAR_ASSPAD SET PREFIXO = '99' WHERE CODIGO = 20",
         [&] {
             // User 1 has to be the current row before Button193, since the signatures belong to a
             // user. Button206 then takes two answers in the order queued, first the yes and then
             // the file. The prefix 31 afterwards shows that neither the import's delete nor the
             // other connection's 99 was stored.
             w->PreparaTelaUsuarios(QString());
             w->PaginaUsuarios->Tabela()->setRecNo(1);
             Clica("Button193");
             dialogs.answerYes().answerOpenFile(assinaturas);
             Clica("Button206");
         },
         "SELECT CODIGO || '|' || CODUSUARIO || '|' || PREFIXO || '|' || PATH_ASSINA L FROM AA004_01USUAR_ASSPAD "
         "ORDER BY CODIGO",
         {"20|1|31|velha.bmp"}},
        {"rejection motives",
         motivos,
         naoImportado(motivos),
         "em VIST_MOTIVOS_INDEF",
         {"DELETE FROM VIST_MOTIVOS_INDEF", "INSERT INTO VIST_MOTIVOS_INDEF VALUES (1, 'Falta de documento', 'Art. 5', NULL)",
          "SET GENERATOR GEN_VIST_MOTIVOS_INDEF TO 1"},
         "INSERT INTO VIST_MOTIVOS_INDEF VALUES (2, 'DE OUTRO', NULL, NULL)",
         [&] {
             // Key 2 is again the generator's next value after 1; the 9 in the file plays no part
             // in the conflict.
             w->PreparaTelaMotivosIndef(QString());
             dialogs.answerOpenFile(motivos);
             Clica("Button137");
         },
         "SELECT CODIGO || '|' || DESCRICAO L FROM VIST_MOTIVOS_INDEF ORDER BY CODIGO",
         {"1|Falta de documento"}},
        {"municipalities",
         municipios,
         naoImportado(municipios),
         "em AA_010CAD_MUNIC",
         {"DELETE FROM AA_010CAD_MUNIC", "INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, UF) VALUES (5, 'SOUSA', 'PB')"},
         // The code the file's first line brings.
         "INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, UF) VALUES (1, 'DE OUTRO', 'BA')",
         [&] {
             // No generator is set here, because a municipality keeps the code of its line. The
             // first line's code 1 is the one held open, and the second line must not be stored
             // either.
             w->PreparaTelaMunicipios(QString());
             dialogs.answerOpenFile(municipios);
             Clica("Button123");
         },
         "SELECT CODIGO || '|' || NOME L FROM AA_010CAD_MUNIC ORDER BY CODIGO",
         {"5|SOUSA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& s : c.prepara) Sql(s);
        // Comes after the preparation and before the import, so the counts below see this case's
        // dialogs alone.
        dialogs.clear();
        // Declared inside the loop, so it is destroyed before the next case prepares its tables.
        testsupport::GravacaoPorConfirmar holder(db.params(), false, QString());
        // Without the open write the import would have nothing to wait for, and the checks below
        // would say nothing.
        ASSERT_TRUE(holder.Abre(QString::fromUtf8(c.aberta)));
        const testsupport::CancelaVisto visto = testsupport::CancelaAoLadoDe(holder, [&] { c.importa(); });
        EXPECT_TRUE(testsupport::CanceladaAoFimDaTentativa(visto));
        // Has to stop the test on failure, because the next lines index the first element of the
        // list.
        ASSERT_EQ(Erros().size(), 1) << Erros().join(" | ").toStdString();
        EXPECT_TRUE(Erros()[0].contains(c.recusa)) << Erros()[0].toStdString();
        // For the municipalities the text reads "... outro programa gravou em AA_010CAD_MUNIC e
        // ainda não terminou: " followed by the holder; for the signatures "no banco de dados"
        // takes the place of the table.
        EXPECT_TRUE(Erros()[0].contains(QStringLiteral("gravação cancelada enquanto esperava: outro programa gravou ") +
                                        QLatin1String(c.onde) + QStringLiteral(" e ainda não terminou: ") +
                                        testsupport::DetentorDestePrograma()))
            << Erros()[0].toStdString();
        // A cancelled import must not also report success or anything else beside its one error.
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
        EXPECT_EQ(Coluna(QString::fromUtf8(c.consulta), QStringLiteral("L")), c.depois);
    }
}

}  // namespace

// The company export file written in UTF-8 with its byte-order mark, and
// the same file in the Windows code page, imported from the selection
// window: the same names stored, the first record taken, and the UTF-8 said.

#include "MiradutoFixture.h"
#include "MiradutoSelecao.h"

#include "common/CadastroPagina.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/TFrSelServico.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace miradutoteste;
using miraduto::ServicoAtual;

namespace {

// The program with the selection window, the control database opened.
struct SelecaoEmpresas : SelecaoServico {
    SelecaoEmpresas() { Abre(); }
    // "Define Contribuinte", then the import of the file, every statement
    // confirmed.
    void Importa(const QString& arquivo, int comandos) {
        s->MostraModal = [this, arquivo, comandos] {
            s->show();
            QApplication::processEvents();
            p.dialogos.answerOpenFile(arquivo);
            for (int i = 0; i < comandos; ++i) p.dialogos.answerYes();
            s->Button3->click();
            s->TabSheet1->BotaoRetorna->click();
            s->hide();
            return s->result();
        };
        p.w->Button12->click();
    }
};

TEST(MiradutoCompanyImport, UmArquivoEmUtf8ComMarcaGuardaOsMesmosNomesQueEmCp1252) {
    const QString texto = QStringLiteral("01->11222333000181;JOSÉ DA CONCEIÇÃO;CONCEIÇÃO;;\r\n"
                                         "02->5;11222333000181;AÇOUGUE SÃO JOSÉ;;11222333000181;;;;;;;;;BA;\r\n");
    struct Caso {
        const char* nome;
        QByteArray bytes;
        bool utf8;
    };
    const Caso casos[] = {
        {"utf8_com_marca", QByteArray("\xEF\xBB\xBF") + texto.toUtf8(), true},
        {"utf8_sem_marca", texto.toUtf8(), true},
        {"cp1252", text::Cp1252::encode(texto), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SelecaoEmpresas t;
        const QString arquivo = t.p.programa.file("empresas.txt");
        Grava(arquivo, c.bytes);
        t.Importa(arquivo, 2);
        EXPECT_TRUE(Erros(t.p.dialogos).isEmpty()) << Erros(t.p.dialogos).join('\n').toStdString();
        EXPECT_EQ(Linhas(t.p.Banco(), "SELECT CODIGO, NOME, FANTASIA FROM A01_EMPRESA"),
                  QStringList{QStringLiteral("11222333000181 | JOSÉ DA CONCEIÇÃO | CONCEIÇÃO")});
        EXPECT_EQ(Linhas(t.p.Banco(), "SELECT CODIGO, NOME FROM A02_ESTAB"),
                  QStringList{QStringLiteral("5 | AÇOUGUE SÃO JOSÉ")});
        const QString aviso = QStringLiteral("arquivo ") + arquivo + QStringLiteral(":\n") + text::AvisoLinhasUtf8(1);
        EXPECT_EQ(t.p.dialogos.messages().contains(aviso), c.utf8) << t.p.dialogos.messages().join('\n').toStdString();
    }
}

}  // namespace

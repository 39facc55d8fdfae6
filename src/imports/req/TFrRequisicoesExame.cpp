// The examination of the requisitions' extracted files: for every listed
// requisition with a number above 0 it looks for the file the extraction
// left in the origin-data folder and names the company folder it would go
// to. It reads the list and the disk only; the folders it needs are created
// on the way, and a folder that cannot be created is named in the summary
// while the walk goes on.

#include "imports/req/TFrRequisicoes.h"

#include "records/Geralbrevanton.h"
#include "common/PastasComFalhas.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

using Rotinasgerais::Str;

void TFrRequisicoes::Button12Click() { VerificaArquivosRequisicoes(); }

void TFrRequisicoes::VerificaArquivosRequisicoes() {
    ListBox1->clear();
    ListBox2->clear();
    Memo1->clear();
    StringGrid1->clear();
    StringGrid1->setRowCount(0);
    StringGrid1->setColumnCount(7);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("nome"), QStringLiteral("tipo"), QStringLiteral("ano"),
                                            QStringLiteral("NumReq"), QStringLiteral("cnpj"), QStringLiteral("nomezip"),
                                            QString()});
    StringGrid1->setColumnWidth(0, 150);

    int lidas = 0, semDefinicao = 0, definidas = 0, semRequisicao = 0, comRequisicao = 0, encontrados = 0,
        naoEncontrados = 0;
    QStringList falhas;
    const QString sufixo = Edit8->text();
    auto celula = [this](int linha, int coluna, const QString& texto) {
        StringGrid1->setItem(linha, coluna, new QTableWidgetItem(text::TextoParaJanela(texto)));
    };
    fb::Query* q = DBGrid8->DataSet();
    if (q && q->Active()) {
        for (q->First(); !q->Eof(); q->Next()) {
            ++lidas;
            const QString nome = q->FieldByName(QStringLiteral("NOME")).AsString();
            const QString tipo = q->FieldByName(QStringLiteral("TIPO")).AsString();
            const QString ano = q->FieldByName(QStringLiteral("ANO")).AsString();
            const QString numero = q->FieldByName(QStringLiteral("NUM_REQUIS")).AsString();
            const QString cnpj = q->FieldByName(QStringLiteral("CNPJ")).AsString();
            const QString destino = Geralbrevanton::PastaReq(nome, falhas);
            const QString base = MontaCaminho(Geralbrevanton::PastaDadosOrigensRequis(falhas), numero);
            const int linha = StringGrid1->rowCount();
            StringGrid1->insertRow(linha);
            const QString colunas[6] = {nome, tipo, ano, numero, cnpj, base};
            for (int c = 0; c < 6; ++c) celula(linha, c, colunas[c]);
            const QString onde = tipo + QStringLiteral(" ; ") + ano + QStringLiteral(" ; ") + nome;
            if (numero.isEmpty()) {
                ListBox1->addItem(text::TextoParaJanela(QStringLiteral("Campo vazio --> ") + onde));
                ++semDefinicao;
                continue;
            }
            ++definidas;
            if (Rotinasgerais::Trim(numero) == QStringLiteral("0")) {
                ListBox1->addItem(text::TextoParaJanela(numero + QStringLiteral(" --> ") + onde));
                ++semRequisicao;
                continue;
            }
            ++comRequisicao;
            const QString caminho = base + sufixo;
            if (Rotinasgerais::ExisteArquivo(caminho)) {
                celula(linha, 6, QStringLiteral("existe"));
                ListBox2->addItem(text::TextoParaJanela(QStringLiteral("existe ") + caminho));
                Memo1->appendPlainText(
                    text::TextoParaJanela(QStringLiteral("copia ") + caminho + QStringLiteral(" para ") + destino));
                ++encontrados;
            } else {
                celula(linha, 6, QStringLiteral("NÃO existe"));
                ListBox2->addItem(text::TextoParaJanela(QStringLiteral("NÃO existe ") + caminho));
                ++naoEncontrados;
            }
        }
        q->First();
    }

    RelatorioExame = QStringList{QStringLiteral("linhas lidas = ") + Str(lidas),
                                 QStringLiteral("sem definição = ") + Str(semDefinicao),
                                 QStringLiteral("definidas = ") + Str(definidas),
                                 QStringLiteral("sem requisição = ") + Str(semRequisicao),
                                 QStringLiteral("COM requisição = ") + Str(comRequisicao),
                                 QStringLiteral("arquivos encontrados = ") + Str(encontrados),
                                 QStringLiteral("arquivos NÃO encontrados = ") + Str(naoEncontrados),
                                 QString(),
                                 QStringLiteral("prosseguir a programação a partir daqui"),
                                 QString(),
                                 QStringLiteral("preparar comando que copia pasta")};
    // Each folder that could not be made, once, after the fixed lines.
    falhas.removeDuplicates();
    if (!falhas.isEmpty()) RelatorioExame << QString() << falhas;
    ui::ShowMessage(RelatorioExame.join(QLatin1Char('\n')));
    PageControl4->setActivePage(TabSheet13);
}

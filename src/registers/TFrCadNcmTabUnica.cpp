// The unified NCM table page of the NCM register window: its filter box and
// its exchange with the "|" file of codes and descriptions.
//
// The import reads and checks the whole file first (two fields, a code of at
// most ten characters, a description, no code twice); a bad line is named and
// nothing is written. Codes already in the table are named and skipped; the
// other rows go in with one prepared INSERT, in one transaction.

#include "registers/TFrCadNcm.h"
#include "common/EsperaGravacao.h"
#include "common/ReservaImportacao.h"
#include "common/TFrAguarde.h"

#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/Rotinasgerais.h"
#include "db/application/NcmArquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "records/Geralbrevanton_2.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "text/LeitorLinhas.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Geralbrevanton;

namespace {

const QString kArquivoUnica = QStringLiteral("Exporta_CAD_NCM_UNIFIC.csv");
const QString kFiltroUnica = QStringLiteral("arquivos textos (*.txt *.csv);;todos os arquivos (*.*)");

Tdmarquivosapl& ModuloUnica() {
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    return *dmarquivosapl;
}

QString TextoDe(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// The folder settings live in the program's settings file; without one (a
// window built alone) the folder is the ExportaEXCEL folder and nothing is
// stored.
QString PastaObtem() { return IniAplicacao ? LeDirObtemNcm() : Rotinasgerais::PastaExportaExcel(); }
QString PastaSalva() { return IniAplicacao ? LeDirSalvaNcm() : Rotinasgerais::PastaExportaExcel(); }

}  // namespace

void TFrCadNcm::montaTabUnica() {
    auto* lay = static_cast<QVBoxLayout*>(TabSheet3_1->layout());
    auto* filtro = new QGroupBox(QStringLiteral(" Filtro "), TabSheet3_1);
    filtro->setObjectName(QStringLiteral("GroupBoxFiltro"));
    auto* lf = new QHBoxLayout(filtro);
    lay->removeWidget(ComboCamposTabUnica);
    ComboCamposTabUnica->setParent(filtro);
    Edit9 = new QLineEdit(filtro);
    Edit9->setObjectName(QStringLiteral("Edit9"));
    lf->addWidget(new QLabel(QStringLiteral("Campo"), filtro));
    lf->addWidget(ComboCamposTabUnica);
    lf->addWidget(new QLabel(QStringLiteral("Conteúdo"), filtro));
    lf->addWidget(Edit9, 1);
    const char* modos[] = {"Ccmpo inteiro", "Inicio do campo", "Qualquer parte do campo"};
    for (int i = 0; i < 3; ++i) {
        ModosFiltroNcm[i] = new QRadioButton(QString::fromUtf8(modos[i]), filtro);
        ModosFiltroNcm[i]->setObjectName(QStringLiteral("RadioModoFiltro%1").arg(i));
        lf->addWidget(ModosFiltroNcm[i]);
    }
    ModosFiltroNcm[0]->setChecked(true);
    // Under the button bar, above the grid.
    lay->insertWidget(lay->indexOf(DBGrid7), filtro);
    connect(Edit9, &QLineEdit::returnPressed, this,
            [this] { registros::ExecutaTratando([this] { Edit9KeyPress(QChar(13)); }); });

    // The import's progress: rows read, a slash, the rows written.
    auto* progresso = new QHBoxLayout;
    LabelLidosNcm = new QLabel(TabSheet3_1);
    LabelLidosNcm->setObjectName(QStringLiteral("LabelLidosNcm"));
    LabelBarraNcm = new QLabel(QStringLiteral("/"), TabSheet3_1);
    LabelTotalNcm = new QLabel(TabSheet3_1);
    LabelTotalNcm->setObjectName(QStringLiteral("LabelTotalNcm"));
    for (QLabel* l : {LabelLidosNcm, LabelBarraNcm, LabelTotalNcm}) {
        progresso->addWidget(l);
        l->setVisible(false);
    }
    progresso->addStretch();
    lay->insertLayout(lay->indexOf(filtro), progresso);

    connect(DBGrid7, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid7TitleClick(c); }); });
    PaginaTabUnica->Consistencia = [this] { return ConsisteDados_OpNcmUnico(); };

    Button39 = TabSheet3_1->findChild<QPushButton*>(QStringLiteral("Button39"));
    Button40 = TabSheet3_1->findChild<QPushButton*>(QStringLiteral("Button40"));
    for (QPushButton* b : {Button39, Button40}) SemAcao.removeAll(b);
    connect(Button39, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button39Click(); }); });
    connect(Button40, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button40Click(); }); });
}

void TFrCadNcm::EditaDados_OpNcmUnico() { PaginaTabUnica->EditaDados(); }

bool TFrCadNcm::ConsisteDados_OpNcmUnico() { return true; }

void TFrCadNcm::DBGrid7TitleClick(int coluna) { AtualizaTabUnica(DBGrid7->Column(coluna).FieldName()); }

void TFrCadNcm::Edit9KeyPress(QChar tecla) {
    if (tecla != QChar(13)) return;
    FiltroNcmUnico.Limpa();
    const QString texto = Edit9->text();
    // No text: no condition, every row.
    if (Rotinasgerais::Trim(texto).isEmpty()) {
        AtualizaTabUnica(QString());
        return;
    }
    int modo = 0;
    for (int i = 0; i < 3; ++i)
        if (ModosFiltroNcm[i]->isChecked()) modo = i;
    FiltroNcmUnico.NomeColuna = FiltroNcmUnico.Campo = ComboCamposTabUnica->currentText();
    // The whole field compares equal; the beginning and any part match by
    // LIKE, the item's match mode telling which.
    FiltroNcmUnico.Operador = modo == 0 ? QStringLiteral("=") : QStringLiteral("LIKE");
    FiltroNcmUnico.Valor = texto.toUpper();
    FiltroNcmUnico.Tipo = 1;
    FiltroNcmUnico.ModoBusca = modo;
    FiltroNcmUnico.Ativo = true;
    if (Rotinasgerais::Pergunta(FiltroNcmUnico.TextoFiltro())) AtualizaTabUnica(QString());
}

void TFrCadNcm::Button39Click() {
    Tdmarquivosapl& dm = ModuloUnica();
    dm.SaveDialog1.InitialDir = PastaSalva();
    dm.SaveDialog1.Filter = kFiltroUnica;
    dm.SaveDialog1.FileName = kArquivoUnica;
    if (!dm.SaveDialog1.Execute()) return;
    const QString nome = dm.SaveDialog1.FileName;
    if (IniAplicacao) GravaDirSalvaNcm(QFileInfo(nome).absolutePath());
    if (!DBGrid7->dataSource()) MostraTabUnica(QString());
    AAQUI::ExportaCsvIbDelimit(nome, *DBGrid7->DataSet(), false, SeparadorCampos);
}

void TFrCadNcm::Button40Click() {
    Tdmarquivosapl& dm = ModuloUnica();
    dm.OpenDialog1.InitialDir = PastaObtem();
    dm.OpenDialog1.FileName = kArquivoUnica;
    dm.OpenDialog1.Filter = kFiltroUnica;
    if (!dm.OpenDialog1.Execute()) return;
    const QString nome = dm.OpenDialog1.FileName;
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(nome);
    if (!bytesLidos) return;
    const QByteArray conteudo = *bytesLidos;
    if (IniAplicacao) GravaDirObtemNcm(QFileInfo(nome).absolutePath());
    LabelLidosNcm->clear();
    LabelTotalNcm->clear();
    for (QLabel* l : {LabelLidosNcm, LabelBarraNcm, LabelTotalNcm}) l->setVisible(true);

    NcmArquivos::Leitura leitura = NcmArquivos::Le(NcmArquivos::TabelaUnica(), conteudo);
    // A code twice in the file is a bad line too.
    QMap<QString, int> vistos;
    for (const NcmArquivos::Linha& l : leitura.linhas) {
        const QString codigo = l.valores.at(0).toString();
        if (vistos.contains(codigo))
            leitura.erros << QStringLiteral("linha ") + QString::number(l.numero) + QStringLiteral(": código ") +
                                 codigo + QStringLiteral(" repetido (já na linha ") +
                                 QString::number(vistos.value(codigo)) + QLatin1Char(')');
        else
            vistos.insert(codigo, l.numero);
    }
    LabelLidosNcm->setText(QString::number(leitura.linhas.size()));
    if (!leitura.ok()) {
        ui::ShowMessage(QStringLiteral("o arquivo ") + nome + QStringLiteral(" não foi importado, nada foi gravado:\n") +
                        leitura.erros.join(QLatin1Char('\n')));
        return;
    }
    if (leitura.linhas.empty()) {
        ui::ShowMessage(QStringLiteral("o arquivo ") + nome + QStringLiteral(" não foi importado, nada foi gravado:\n") +
                        NcmArquivos::TextoNadaLido(leitura));
        return;
    }
    if (!dm.db()) throw Rotinasgerais::Erro(QStringLiteral("banco de dados da aplicação não está aberto"));
    // One NCM file at a time into the application's NCM tables, whichever
    // program reads it: the test for codes already there then sees what the
    // other committed.
    ReservaImportacao reserva(dm.db()->params(), QStringLiteral("NCM"));
    if (!reserva.Reserva(QStringLiteral("arquivo ") + QFileInfo(nome).fileName())) {
        ui::ShowMessage(QStringLiteral("o arquivo ") + nome + QStringLiteral(" não foi importado, nada foi gravado:\n") +
                        reserva.Motivo);
        return;
    }
    // What an interrupted NCM import left is cleaned up first, said in the
    // wait window, whose "Cancela" stops it, and in the closing summary.
    QStringList ditoNaLimpeza;
    if (!reserva.LimpaInterrompida(NcmArquivos::TabelasNcm(), AvisoNaJanelaAguarde(ditoNaLimpeza),
                                   ContinuaNaJanelaAguarde())) {
        ui::ShowMessage(QStringLiteral("o arquivo ") + nome + QStringLiteral(" não foi importado:\n") +
                        ReservaImportacao::TextoLimpezaCancelada());
        return;
    }
    QStringList cadastrados;
    NcmArquivos::Gravacao g;
    fb::Transaction tr(*dm.db());
    // A code that meets another program's open write (the same code stored
    // and not committed) waits for it a second at a time, the wait window
    // naming the holder and offering its "Cancela", and asks the user after
    // a while.
    EsperaGravacao espera;
    espera.Continua = ContinuaNaJanelaAguarde();
    espera.Aviso = AvisoNaJanelaAguarde();
    espera.Aplica(tr);
    tr.StartTransaction();
    try {
        fb::BoundCommand existe(*dm.db(), tr,
                                QStringLiteral("SELECT CODIGO FROM ") + AA0129NCM_CADNCM +
                                    QStringLiteral(" WHERE CODIGO = ?"));
        NcmArquivos::Leitura novas;
        for (const NcmArquivos::Linha& l : leitura.linhas) {
            if (!existe.FirstRow({l.valores.at(0)}).empty())
                cadastrados << QStringLiteral("linha ") + QString::number(l.numero) + QStringLiteral(": código ") +
                                   l.valores.at(0).toString() + QStringLiteral(" já cadastrado, não importado");
            else
                novas.linhas.push_back(l);
        }
        g = NcmArquivos::Grava(tr, NcmArquivos::TabelaUnica(), novas, {}, {});
        tr.Commit();
    } catch (const std::exception& e) {
        if (tr.InTransaction()) tr.Rollback();
        if (espera.Cancelada()) {
            ui::ShowMessage(QStringLiteral("importação interrompida: o arquivo ") + nome +
                            QStringLiteral(" não foi importado, nada foi gravado:\n") + TextoDe(e));
            return;
        }
        throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrCadNcm::Button40Click(TObject *Sender): ") + TextoDe(e));
    }
    LabelTotalNcm->setText(QString::number(g.total));
    MostraTabUnica(QString());
    QString resumo = QStringLiteral("operação concluída\n") + QString::number(g.total) + QStringLiteral(" registros gravados");
    if (!cadastrados.isEmpty()) resumo += QLatin1Char('\n') + cadastrados.join(QLatin1Char('\n'));
    if (const QString aviso = leitura.AvisoLeitura(); !aviso.isEmpty()) resumo += QLatin1Char('\n') + aviso;
    if (!ditoNaLimpeza.isEmpty()) resumo += QStringLiteral("\n\n") + ditoNaLimpeza.join(QLatin1Char('\n'));
    ui::ShowMessage(resumo);
}

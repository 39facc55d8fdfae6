#include "tools/structure/pdxdbase/CopiaRegistros.h"

#include "desktop/Table.h"
#include "ui/Dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <memory>

namespace pranchelo {

namespace {

QString Texto(const std::exception& e) {
    if (const auto* d = dynamic_cast<const desktop::Erro*>(&e)) return d->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

CopiaRegistros::CopiaRegistros(desktop::Table& origem, desktop::Table& destino, const QStringList& camposOrigem,
                               const QStringList& camposDestino, Modo modo, QObject* parent)
    : QObject(parent), modo_(modo), camposDestino_(camposDestino) {
    // The origin first: a closed origin is refused before anything else.
    origem.First();
    if (modo == Modo::Adiciona && !destino.Active()) destino.Append();  // the layer's closed-table error
    if (destino.Editing()) destino.Post();
    desktop::Table leitor;
    leitor.setDatabaseName(destino.DatabaseName());
    leitor.setTableName(destino.TableName());
    leitor.ReadDefinitions();
    destino_ = leitor.FilePath();
    tipo_ = leitor.TableType();
    nivel_ = leitor.NivelDBase();
    campos_ = leitor.FieldDefinitions();
    indices_ = leitor.IndexDefinitions();
    const QFileInfo fi(destino_);
    novo_ = fi.absoluteDir().filePath(QStringLiteral("~copia_") + fi.fileName());
    for (; !origem.Eof(); origem.Next()) {
        std::vector<fb::Value> linha;
        for (const QString& c : camposOrigem) linha.push_back(origem.FieldByName(c).value());
        valores_.push_back(std::move(linha));
    }
}

QString CopiaRegistros::Recusa() const {
    const QStringList nativos = desktop::ArquivosIndicesNativos(destino_, tipo_);
    if (nativos.isEmpty()) return {};
    return QStringLiteral("a tabela ") + destino_ + QStringLiteral(" tem índices do próprio formato (") +
           nativos.join(QStringLiteral(", ")) +
           QStringLiteral("), que a cópia deixaria desatualizados: nenhum registro foi gravado");
}

void CopiaRegistros::Remove() {
    for (const QString& ext : {QStringLiteral("MB"), QStringLiteral("PX"), QStringLiteral("DBT")})
        // escrita [QFile::remove]: the table copy left half made, removed with its side files
        QFile::remove(desktop::ArquivoCompanheiro(novo_, ext));
    QFile::remove(desktop::ArquivoIndices(novo_));
    QFile::remove(novo_);
}

void CopiaRegistros::Executa() {
    int registro = 0;
    try {
        desktop::Table nova;
        nova.setTableName(novo_);
        nova.setTableType(tipo_);
        nova.setNivelDBase(nivel_);
        nova.FieldDefinitions() = campos_;
        nova.IndexDefinitions() = indices_;
        nova.CreateTable();
        nova.Open();
        nova.setHoldWrites(true);
        if (modo_ == Modo::Adiciona) {
            // The destination's own records go first, as they are, and no
            // key it gave is given again.
            const desktop::Conteudo atual =
                tipo_ == desktop::TipoTabela::DBase ? desktop::LeDBase(destino_) : desktop::LeParadox(destino_);
            nova.setLastAutoInc(atual.autoinc);
            for (const auto& linha : atual.linhas) {
                nova.Append();
                for (size_t i = 0; i < campos_.size() && i < linha.size(); ++i)
                    nova.FieldByName(campos_[i].Name).setValue(linha[i]);
                nova.Post();
            }
        }
        for (const auto& valores : valores_) {
            ++registro;
            if (AoIniciarRegistro) AoIniciarRegistro(registro);
            if (Interrompe) {
                Interrompida = true;
                break;
            }
            nova.Append();
            for (int p = 0; p < camposDestino_.size(); ++p) nova.FieldByName(camposDestino_[p]).setValue(valores[size_t(p)]);
            nova.Post();
            ++Copiados;
            const qint64 agora = QDateTime::currentMSecsSinceEpoch();
            if (ultimoAviso_ < 0 || agora - ultimoAviso_ >= IntervaloAvisosMs) {
                ultimoAviso_ = agora;
                emit RegistroCopiado(registro);
            }
        }
        if (!Interrompida) {
            registro = 0;
            nova.WriteHeld();
            Concluida = true;
        }
        nova.Close();
    } catch (const std::exception& e) {
        // The layer names the new table; the user knows the destination.
        QString motivo = Texto(e);
        motivo.replace(novo_, destino_);
        RegistroRecusado = registro;
        Falha = registro > 0 ? QStringLiteral("registro ") + QString::number(registro) +
                                   QStringLiteral(" da origem recusado: ") + motivo
                             : motivo;
        Falha += QStringLiteral("; a tabela ") + destino_ + QStringLiteral(" ficou como estava");
        Concluida = false;
    }
    if (Interrompida)
        Falha = QStringLiteral("cópia cancelada antes do registro ") + QString::number(registro) +
                QStringLiteral(" da origem; a tabela ") + destino_ + QStringLiteral(" ficou como estava");
    if (!Concluida) {
        Copiados = 0;
        Remove();
    }
}

int ExecutaCopiaRegistros(desktop::Table& origem, desktop::Table& destino, const QStringList& camposOrigem,
                          const QStringList& camposDestino, CopiaRegistros::Modo modo, const ControlesCopia& controles,
                          const std::function<void(CopiaRegistros&)>& aoIniciar) {
    std::unique_ptr<CopiaRegistros> copia;
    try {
        copia = std::make_unique<CopiaRegistros>(origem, destino, camposOrigem, camposDestino, modo);
    } catch (const std::exception& e) {
        ui::ShowMessage(Texto(e));
        return 0;
    }
    // An empty origin: nothing changes, nothing is said.
    if (copia->RegistrosOrigem() == 0) return 0;
    const QString recusa = copia->Recusa();
    if (!recusa.isEmpty()) {
        ui::ShowMessage(recusa);
        return 0;
    }
    const bool copiando = modo == CopiaRegistros::Modo::Copia;
    if (controles.operacao) controles.operacao->setText(copiando ? QStringLiteral("Copiando") : QStringLiteral("Adicionando"));
    if (controles.barra) {
        controles.barra->setRange(0, copia->RegistrosOrigem());
        controles.barra->setValue(0);
        controles.barra->repaint();
        QObject::connect(copia.get(), &CopiaRegistros::RegistroCopiado, controles.barra, &QProgressBar::setValue);
    }
    for (QWidget* w : controles.bloqueados) w->setEnabled(false);
    QMetaObject::Connection cancela;
    if (controles.cancela) {
        controles.cancela->setVisible(true);
        controles.cancela->setEnabled(true);
        cancela = QObject::connect(controles.cancela, &QPushButton::clicked, [c = copia.get()] { c->Interrompe = true; });
    }
    if (aoIniciar) aoIniciar(*copia);

    std::unique_ptr<QThread> fio(QThread::create([c = copia.get()] { c->Executa(); }));
    QEventLoop espera;
    QObject::connect(fio.get(), &QThread::finished, &espera, &QEventLoop::quit);
    fio->start();
    espera.exec();
    fio->wait();

    // One end path for every outcome.
    if (controles.cancela) {
        QObject::disconnect(cancela);
        controles.cancela->setVisible(false);
    }
    for (QWidget* w : controles.bloqueados) w->setEnabled(true);
    if (!copia->Concluida) {
        if (controles.operacao) controles.operacao->setText(QStringLiteral("nada gravado"));
        ui::ShowMessage(copia->Falha);
        return 0;
    }
    try {
        destino.Close();
        desktop::SubstituiTabela(copia->ArquivoNovo(), copia->ArquivoDestino(), copia->Tipo());
        destino.Open();
    } catch (const std::exception& e) {
        ui::ShowMessage(Texto(e));
        return 0;
    }
    if (controles.barra) controles.barra->setValue(copia->RegistrosOrigem());
    if (controles.operacao)
        controles.operacao->setText(QString::number(copia->Copiados) +
                                    (copiando ? QStringLiteral(" registros Copiados") : QStringLiteral(" registros Adiciados")));
    return copia->Copiados;
}

}  // namespace pranchelo

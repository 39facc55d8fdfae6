#include "registers/Dmodarquivoscomum.h"
#include "common/EsperaTrabalho.h"

#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Error.h"
#include "records/Geralbrevanton_2.h"
#include "common/Geralbrevanton_4.h"
#include "registers/ArquivoTransfereMva.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QPushButton>
#include <QThread>

#include <memory>

TdmarquivosComum* dmarquivosComum = nullptr;

TdmarquivosComum& ModuloArquivosComum() {
    static std::unique_ptr<TdmarquivosComum> proprio;
    if (!dmarquivosComum) {
        proprio = std::make_unique<TdmarquivosComum>();
        dmarquivosComum = proprio.get();
    }
    return *dmarquivosComum;
}

namespace {

// Bad lines named in the message; more are counted.
constexpr int kErrosNaMensagem = 20;

QString MensagemFalha(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// The wait window with the progress of the rows and a button that stops
// the import; gone again on every way out.
class Espera {
public:
    Espera(TdmarquivosComum& modulo, int linhas) {
        if (!FrAguarde) return;
        FrAguarde->MostraProgresso(QStringLiteral("importando informações ... "), qMax(1, linhas));
        botao_ = new QPushButton(QStringLiteral("Interromper"), FrAguarde);
        botao_->setObjectName(QStringLiteral("ButtonInterrompeMva"));
        if (FrAguarde->layout()) FrAguarde->layout()->addWidget(botao_);
        QObject::connect(botao_, &QPushButton::clicked, &modulo, [&modulo] { modulo.Interrompe(); });
        botao_->show();
    }
    ~Espera() {
        if (!FrAguarde) return;
        delete botao_;
        FrAguarde->hide();
    }
    void Posiciona(int n) {
        if (FrAguarde) FrAguarde->Posiciona(n);
    }
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;

private:
    QPushButton* botao_ = nullptr;
};

}  // namespace

TdmarquivosComum::TdmarquivosComum(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("dmarquivosComum"));
}

bool TdmarquivosComum::ImportaCadMvaApl(int modo) {
    fb::Database* alvo = nullptr;
    if (modo == 1) {
        if (!dmarquivosapl || !dmarquivosapl->db())
            throw Rotinasgerais::Erro(QStringLiteral("banco de dados da aplicação não está aberto"));
        alvo = dmarquivosapl->db();
    } else {
        if (!dmarquivos || !dmarquivos->db())
            throw Rotinasgerais::Erro(QStringLiteral("nenhum banco de dados de auditoria está aberto"));
        alvo = dmarquivos->db();
    }
    const QString pasta = LeDirObtemMva();
    OpenDialog1.InitialDir = pasta;
    OpenDialog1.FileName = MontaCaminho(pasta, QStringLiteral("ExportaCadMvaApl.TXT"));
    if (!OpenDialog1.Execute()) return false;
    const QString arquivo = OpenDialog1.FileName;
    QByteArray conteudo;
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto"));
        conteudo = f.readAll();
    }
    GravaDirObtemMva(QFileInfo(arquivo).absolutePath());

    const fb::ConnectParams params = alvo->params();
    interrompe_ = false;
    TransfereMva::Leitura leitura;
    TransfereMva::Gravacao gravacao;
    bool interrompida = false;
    QString falha;
    const int linhas = int(conteudo.count('\n')) + (conteudo.endsWith('\n') ? 0 : 1);
    {
        Espera espera(*this, linhas);
        const auto andamento = [this, &espera](int n) {
            QMetaObject::invokeMethod(this, [&espera, n] { espera.Posiciona(n); }, Qt::QueuedConnection);
        };
        const auto trabalho = [&] {
            fb::Database db(params);
            try {
                leitura = TransfereMva::Le(conteudo);
                if (!leitura.ok()) return;
                db.Open();
                fb::Transaction tr(db);
                tr.StartTransaction();
                try {
                    gravacao = TransfereMva::Grava(db, tr, modo, leitura, [&](int feitas) {
                        if (AoGravarLinha) AoGravarLinha(feitas);
                        if (feitas % 250 == 0) andamento(feitas);
                        return !interrompe_.load();
                    });
                    tr.Commit();
                } catch (...) {
                    if (tr.InTransaction()) tr.Rollback();
                    throw;
                }
            } catch (const TransfereMva::Interrompida&) {
                interrompida = true;
            } catch (const std::exception& e) {
                falha = MensagemFalha(e);
            }
            try {
                if (db.Connected()) db.Close();
            } catch (const std::exception& e) {
                if (falha.isEmpty()) falha = MensagemFalha(e);
            }
        };
        std::unique_ptr<QThread> fio(QThread::create(trabalho));
        EsperaTrabalho(*fio, [this] { interrompe_ = true; });
        // The progress the worker posted before it ended.
        QCoreApplication::processEvents();
    }

    const QString nada = QStringLiteral("o arquivo ") + arquivo + QStringLiteral(" não foi importado, nada foi gravado");
    if (!leitura.ok()) {
        QStringList mostradas = leitura.erros.mid(0, kErrosNaMensagem);
        if (leitura.erros.size() > kErrosNaMensagem)
            mostradas << QStringLiteral("... e mais ") + QString::number(leitura.erros.size() - kErrosNaMensagem) +
                             QStringLiteral(" linha(s) com erro");
        throw Rotinasgerais::Erro(nada + QStringLiteral(":\n") + mostradas.join(QLatin1Char('\n')));
    }
    if (interrompida) {
        ui::ShowMessage(QStringLiteral("importação interrompida: nada foi gravado"));
        return false;
    }
    if (!falha.isEmpty()) throw Rotinasgerais::Erro(nada + QStringLiteral(":\n") + falha);
    ui::ShowMessage(QStringLiteral("operação bem sucedida"));
    return true;
}

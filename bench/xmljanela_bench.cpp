// 2,000 small files (authorised notes of one item) imported through the
// NF-e import window, offscreen (its page, the run in a thread of its own,
// the progress labels, the summary and the results file), against the
// driver alone reading the same files into another fresh store, in
// interleaved pairs. Each side makes its fresh store (forced writes on, as
// the program keeps them) before its clock starts. The clock is the
// processor time of the process's threads (the window's, its run's and the
// embedded engine's): the window's thread waits while the run works, and
// what the window adds is work of the processor; on the wall both sides
// wait on the same disk writes, which the machine's other work delays by up
// to twice from one run to the next (quartiles 0.92-1.8 over seven pairs).
// Goal: the window adds under 10 % to the driver's time, its time within
// 1.10 times the driver's.
#include "ArmazemBench.h"
#include "NotaXmlBench.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/TFrIniDllXmlNfe2.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kArquivos = 2000;

struct Lados {
    QTemporaryDir pasta{QDir::tempPath() + "/brevanton-bench-xml-XXXXXX"};
    QStringList arquivos;
    // The store of the side about to run, made before its clock starts.
    std::unique_ptr<ArmazemBench> armazem;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    std::unique_ptr<TFrIniDllXmlNfe2> janela;

    Lados() {
        for (int n = 1; n <= kArquivos; ++n) {
            const QString nome = QStringLiteral("nota%1.xml").arg(n, 5, 10, QLatin1Char('0'));
            QFile f(pasta.filePath(nome));
            if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("a note's file could not be written");
            const std::string texto = NfeProcBench(n, 1);
            f.write(texto.data(), qint64(texto.size()));
            arquivos << nome;
        }
    }
    ~Lados() { Solta(); }

    void Solta() {
        janela.reset();
        escopo.reset();
        dmxmlfb2 = nullptr;
        armazem.reset();
    }
    void NovoArmazem() {
        Solta();
        armazem = std::make_unique<ArmazemBench>();
        if (!armazem->xml->BancoConectado()) throw std::runtime_error("store did not open");
    }

    void PreparaDriver() { NovoArmazem(); }
    [[gnu::noinline]] void Driver() {
        ContextoImportacaoXml& ctx = armazem->xml->Importacao();
        ctx.InicializaImportaXmlNfe(QString(), QStringLiteral("driver"));
        for (const QString& nome : std::as_const(arquivos)) {
            ctx.AtribuiArquivoAtualXml(pasta.path(), nome);
            ctx.Nfe().Limpa();
            ctx.ImportaArquivoXml();
        }
        ctx.ZeraImportacaoAtual();
    }

    // The window on its page with the folder listed, one question answered
    // before it is asked.
    void PreparaJanela() {
        NovoArmazem();
        dmxmlfb2 = armazem->xml.get();
        dialogos.clear();
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        janela = std::make_unique<TFrIniDllXmlNfe2>();
        janela->Prepara();
        janela->Button3Click();
        janela->Edit1->setText(QStringLiteral("janela"));
        janela->ListBox1->addItem(QDir::toNativeSeparators(pasta.path()));
        dialogos.answerYes().answerYes();
    }
    [[gnu::noinline]] void Janela() { janela->Button8Click(); }
    void ConfereJanela() {
        if (janela->Resumo.lidos != kArquivos) throw std::runtime_error("the window did not read every file");
        Solta();
    }
};

Lados& lados() { return bench::Unico<Lados>(); }

const bool kPares = bench::RegistraPares({
    .meta = "JanelaContraDriver",
    .produto = {"Janela", [] { lados().PreparaJanela(); }, [] { lados().Janela(); }, [] { lados().ConfereJanela(); }},
    .piso = {"Driver", [] { lados().PreparaDriver(); }, [] { lados().Driver(); }, [] { lados().Solta(); }},
    .objetivo = 1.10,
    .pares = 9,
    .relogio = bench::Relogio::CpuDoProcesso,
});

}  // namespace

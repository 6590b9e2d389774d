#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The pictures and clips the service makes with ffmpeg into its media folder
// and serves under /media. Only names of the manifest are ever served. Several
// services may share one folder: generation runs under a file lock, and a
// stamp of what the files were made from sends a changed manifest through a
// fresh generation.
class MediaLibrary {
public:
    struct Image {
        std::string name, text, color0, color1;
        int width = 480, height = 270;
    };
    struct Clip {
        std::string name, source;
        int seconds = 6, tone = 440;
    };
    struct Clarity {
        std::string definition;  // FD, LD, SD, HD
        int width, height, bitrateKbps;
    };

    MediaLibrary(std::filesystem::path mediaDir, const nlohmann::ordered_json &manifest);

    static const std::vector<Clarity> &clarities();

    // Makes every missing file (every file when the stamp differs); false
    // with an error text when ffmpeg fails.
    bool ensureGenerated(std::string &error);

    bool hasImage(const std::string &name) const { return m_images.count(name) > 0; }
    bool hasClip(const std::string &name) const { return m_clips.count(name) > 0; }
    const Clip *clip(const std::string &name) const;

    std::string imagePath(const std::string &name) const { return "/media/img/" + name + ".png"; }
    std::string videoPath(const std::string &clip, const std::string &definition) const
    {
        return "/media/video/" + clip + "_" + definition + ".mp4";
    }
    // The file behind a served name, inside the cache folder, when it exists.
    std::optional<std::filesystem::path> imageFile(const std::string &name) const;
    std::optional<std::filesystem::path> videoFile(const std::string &clipAndDefinition) const;

private:
    std::filesystem::path imageTarget(const std::string &name) const;
    std::filesystem::path videoTarget(const std::string &clip, const std::string &definition) const;
    std::optional<std::filesystem::path> inside(const std::filesystem::path &file) const;
    // What the files are made from: the manifest's entries and the clarities.
    std::string stamp() const;
    bool generateUnlocked(std::string &error);
    // One ffmpeg run and the files it writes (temporary name, final name).
    struct Job {
        std::vector<std::string> argv;
        std::vector<std::pair<std::string, std::string>> outputs;
        std::vector<std::filesystem::path> scratch;  // removed after the run
    };
    Job imagesJob(const std::vector<const Image *> &missing) const;
    Job clipJob(const Clip &clip) const;
    // Runs the jobs side by side, then moves their files into place.
    static bool runAll(const std::vector<Job> &jobs, std::string &error);

    std::filesystem::path m_root;
    std::map<std::string, Image> m_images;
    std::map<std::string, Clip> m_clips;
    std::string m_manifestText;
};
